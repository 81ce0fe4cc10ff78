/*
 * Presses of two buttons move the experiment on, and the current hint alone decides what a press
 * does. The data button turns kRecordV2 into kTidyUp and brings up the acknowledge button, whose
 * next press then lays out the closing bench.
 */
#include "titration_hx/hx33/buttons.h"

#include "titration_hx/hx33/hints.h"

namespace waterlab::hx {

void IKnow_HX3::onPointerDown() {
  if (hintIs(hint::kIntro)) goOnTo(hint::kCarryPipetteToSink);
  if (hintIs(hint::kWipeGraduatedPipette)) goOnTo(hint::kOpenAlkali);
  if (hintIs(hint::kStandInDark)) {
    aim({.pitch = 10});
    goOnTo(hint::kTakeBurette);
  }
  if (hintIs(hint::kTidyUp)) showTidyBench();
}

void IKnow_HX3::goOnTo(hint::Hint next) {
  setHint(next);
  hide(node());
}

void IKnow_HX3::showTidyBench() {
  const auto close = [&](const char* stopper, const char* parameter) {
    enable<Animator>(stopper);
    setBool(stopper, parameter, true);
  };
  hideAcknowledgeButton();
  aim({.target = find("ZM/ZM_V3"), .distance = 13.5f, .heading = 1.5f, .pitch = 14.5f});
  show("ZM/GKP_JS2");
  show("ZM/GKP_JS");
  // The parameter differs by animator: this stopper closes on "yes", the next two on "no".
  close("QXHN_F/QXHN_G", "yes");
  close("GMSJ/cscscsc/LiuSuan_G", "no");
  close("LiuSuan/cscscsc/LiuSuan_G", "no");
  hide("ZM/ZXP2");
  hide("ZM/GKP_DDG_HX4");
}

void SYSJ_HX3::onPointerDown() {
  if (hintIs(hint::kRecordV1)) setHint(hint::kTakeBlankPipette);
  if (!hintIs(hint::kRecordV2)) return;
  setHint(hint::kTidyUp);
  showAcknowledgeButton();
}

}  // namespace waterlab::hx
