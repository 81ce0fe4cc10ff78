#include "scenes/hx/hx0/scene.h"

#include "scenes/hx/common/interface.h"
#include "scenes/hx/hx0/stations.h"
#include "titration_hx/hx0/buttons.h"
#include "titration_hx/hx0/hx0.h"

namespace waterlab::scenes {

void buildAlkalinityTitration(Scene& scene) {
  scene.add("HX0");  // Only a name, by which the menu knows the scene.
  const TitrationBench bench = titrationBench(scene);
  bench.camera.add<hx::HX0>();
  // Switched on by the first acknowledgement, the camera starts up facing the bench.
  startsOff<hx::mk2maxCamera>(bench.camera);

  hx0::samplingStation(bench);
  hx0::buretteStation(bench);
  hx0::titratedFlask(bench);
  hx0::indicators(bench);

  const TitrationInterface interface = titrationInterface(scene);
  interface.acknowledge.add<hx::HX0_WZD>();
  hx0::panels(interface.canvas);
  auto& panels = interface.canvas.add<hx::UI_CaoZuo>();
  hx::shiYan& keeper = interface.keeper;
  titrationMenu(interface, {.content = [&panels] { panels.SYNR_HX0(); },
                            .principle = [&panels] { panels.SYYL_HX0(); },
                            .data = [&panels] { panels.SYSJ_HX0(); },
                            .parallelDetermination = [&keeper] { keeper.PXCD_HX0(); },
                            .reset = [&keeper] { keeper.CZ_HX0(); }});
}

}  // namespace waterlab::scenes
