#include "scenes/hx/hx33/scene.h"

#include "scenes/hx/common/interface.h"
#include "scenes/hx/hx33/stations.h"
#include "titration_hx/hx33/buttons.h"
#include "titration_hx/hx33/hx3.h"

namespace waterlab::scenes {

void buildPermanganateIndex(Scene& scene) {
  scene.add("HX3");  // Only a name, by which the menu knows the scene.
  const TitrationBench bench = titrationBench(scene);
  // Lower than usual, since many presets look at it from near by and the bench has a front row.
  bench.desk.child("ZM_V3").local.position = {-0.1f, 2.1f, 0};
  const auto& controller = bench.camera.add<hx::HX3>();
  const TitrationInterface interface = titrationInterface(scene);

  hx33::samplingStation(bench);
  hx33::blankStation(bench);
  hx33::beadDish(bench);
  hx33::alkaliStation(bench);
  hx33::permanganateStation(bench);
  hx33::digestionStation(bench);
  hx33::titrationStation(bench, controller);
  hx33::iodideStation(bench, interface.acknowledge);
  hx33::washingBetweenUses(bench);

  interface.acknowledge.add<hx::IKnow_HX3>();
  hx33::panels(interface.canvas);
  hx::shiYan& keeper = interface.keeper;
  titrationMenu(interface, {.content = [&keeper] { keeper.SYNR(); },
                            .principle = [&keeper] { keeper.SYYL(); },
                            .data = [&keeper] { keeper.SYSJ(); },
                            .parallelDetermination = [&keeper] { keeper.PXCD(); },
                            .reset = [&keeper] { keeper.CZ3(); }})
      .add<hx::SYSJ_HX3>();
}

}  // namespace waterlab::scenes
