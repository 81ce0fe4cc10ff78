#include "titration_hx/common/controller.h"

namespace waterlab::hx {

// Fills the pipette at the high tap, rolls it and lets it run out; then looks at the pure-water bottle. The
// display stays until the rinse replaces it.
Routine Controller::washGraduatedPipette(std::string display, Ref<Node> pipette, float lastWait) {
  const std::string washed = display + "/XLG_F_QshuiXiXLG";
  co_await seconds(0.1f);
  disable<Animator>(washed);
  hide(pipette);
  disable<Animator>(pipette);
  aim({.target = find("SC/SC_V3"), .distance = 5.6f, .heading = -90});
  show(display);
  co_await seconds(2);
  hide(display + "/Gao_LiuShui_QshuiXiXLG");
  enable<Animator>(washed);
  co_await pourOffGraduatedPipette(display);
  co_await seconds(lastWait);
  // A quick student has the bottle in hand by now.
  if (Node* bottle = tryFind("JiShui/Cylinder002"))
    aim({.target = *bottle, .distance = 8, .heading = 2, .pitch = 24});
}

Routine Controller::pourOffGraduatedPipette(std::string display) {
  co_await seconds(1);
  show(display + "/daoshui1");
  co_await seconds(0.5f);
  hide(display + "/daoshui1");
}

void Controller::showGraduatedPipetteRinse(float heading) {
  show("SC/XiXLG");
  aim({.target = find("SC/XiXLG"), .distance = 7, .heading = heading, .pitch = 34});
}

// The bottle is back, and cannot be clicked until it is needed again.
void Controller::endPureWaterRinse(const char* display) {
  hide(display);
  show(Wexo_JiShui);
  disable<BoxCollider>(Wexo_JiShui);
}

}  // namespace waterlab::hx
