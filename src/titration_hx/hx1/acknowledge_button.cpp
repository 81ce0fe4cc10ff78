/*
 * Handles the one button that confirms a message, with the current hint deciding what the press
 * means: begin, go on to the iodide, or tidy up and end. Under any other hint a press does
 * nothing.
 */
#include "titration_hx/hx1/acknowledge_button.h"

#include "titration_hx/hx1/hints.h"
#include "titration_hx/hx1/hx2_camera.h"

namespace waterlab::hx {

void WoZhiDao::onPointerDown() {
  if (hintIs(hint::kIntro)) {
    // Until this is set, HX2Camera::update returns before it dispatches clicks.
    get<HX2Camera>("Main Camera").QuanJu = true;
    setHint(hint::kTakeBottle);
    hide(node());
  } else if (hintIs(hint::kWipeGraduatedPipette)) {
    setHint(hint::kOpenIodide);
    hide(node());
    aim({.target = find("KI_F"), .distance = 7, .heading = 2, .pitch = 19});
  } else if (hintIs(hint::kPleaseTidyUp)) {
    hide(node());
    tidyUp();
  }
}

void WoZhiDao::tidyUp() {
  // Takes back the "nono" that clickBurette set for the reading of the end point.
  setBool("DDG/SuanDDG_F", "nono", false);
  aim({.target = find("ZM/ZMV3_G"), .distance = 11, .heading = 0, .pitch = 10});
  show(get<HX2Camera>("Main Camera").Wexo_RYP);
  hide("ZM/RYP_Zhuan");
  get<Animator>("GKP").play("GKP110");
  get<Animator>("GKP").speed = 0;
  for (const auto& solution : find("DDG/SuanDDG_F/Line16").children()) solution->hide();
  hide("GKP");
  show("ZM/GKP_MX");
  setHint(hint::kOver);
  setBool("LiuSuan_G", "no", true);
}

}  // namespace waterlab::hx
