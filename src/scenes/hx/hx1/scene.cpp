/*
 * Lays out one whole bench: first the camera and shared fittings, then the stations, and last the
 * interface and its menu. The stations must keep their order, because later calls look up by name
 * what earlier ones added: transferStation needs the wash bottle "JiShui", and titrationStation
 * goes on with the flask "GKP" that transferStation made.
 */
#include "scenes/hx/hx1/scene.h"

#include "engine/physics/collider.h"
#include "scenes/hx/common/interface.h"
#include "scenes/hx/common/pipetting.h"
#include "scenes/hx/hx1/stations.h"
#include "scenes/labware/bottles.h"
#include "titration_hx/hx1/acknowledge_button.h"
#include "titration_hx/hx1/hx2_camera.h"

namespace waterlab::scenes {

void buildDissolvedOxygen(Scene& scene) {
  const TitrationBench bench = titrationBench(scene);
  auto& controller = bench.camera.add<hx::HX2Camera>();
  framed(bench.desk, {-1, 1.7f, 0});
  bench.desk.addChild("ZMV3_G", {0, 2.6f, 0.4f});  // The closing view.

  Node& water = washBottle(bench.root, {"JiShui", hx1::kWashBottle});
  startsOff<BoxCollider>(clickable(water, {{-0.5f, 0, -0.45f}, {0.5f, 2, 0.45f}}));
  water.addChild("Cylinder002", kUp * 1.4f);  // A view point.
  rackedPipette(bench, hx1::kRack);

  hx1::samplerStation(bench);
  hx1::sampleBottle(bench);
  controller.XLG_F2 = hx1::reagentStation(bench);
  hx1::transferStation(bench);
  hx1::titrationStation(bench);

  const TitrationInterface interface = titrationInterface(scene);
  interface.acknowledge.add<hx::WoZhiDao>();
  // For developers: shown, with "6" or "7" as its text, it makes Return jump to a later stage.
  label(area(interface.canvas, "GLY", topLeft(10, 90, 60, 30)).hide(), "Text", filling(), "");
  hx1::panels(interface.canvas);
  // The menu runs its callbacks long after this function has returned. They may capture `keeper`
  // by reference because it is bound to the component itself, not to the local `interface`, which
  // is gone by then.
  hx::shiYan& keeper = interface.keeper;
  titrationMenu(interface, {.content = [&keeper] { keeper.SYNR(); },
                            .principle = [&keeper] { keeper.SYYL(); },
                            .data = [&keeper] { keeper.SYSJ(); },
                            .parallelDetermination = [&keeper] { keeper.PXCD(); },
                            .reset = [&keeper] { keeper.CZ(); }});
}

}  // namespace waterlab::scenes
