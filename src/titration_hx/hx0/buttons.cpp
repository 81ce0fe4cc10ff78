/*
 * Moves the experiment on at its two ends and opens the menu panels. The acknowledge button acts
 * only at the introduction and at tidying up; between them, scene clicks drive the hints.
 */
#include "titration_hx/hx0/buttons.h"

#include "titration_hx/hx0/hints.h"

namespace waterlab::hx {

void HX0_WZD::onPointerDown() {
  if (hintIs(hint::kIntro)) {
    setHint(hint::kWashFlask);
    orbitCamera().setEnabled(true);
    aim({.heading = -90, .pitch = 0});
    hide(node());
  }
  if (hintIs(hint::kTidyUp)) {
    hideAcknowledgeButton();
    // Already gone if the student has worked the stopcock again after the end.
    if (Node* flask = tryFind("GKP_DDJ")) hide(*flask);
    show("ZM/GKP_SYWC");
    aim({.target = find("ZM/ZM_V3"), .distance = 11, .heading = 0, .pitch = 24});
    setHint(hint::kFinished);
  }
}

void UI_CaoZuo::SYSJ_HX0() {
  // The hint moves on whether this click opens or closes the panel.
  if (hintIs(hint::kRecordLastReading)) {
    log("执行2");
    setHint(hint::kTidyUp);
    showAcknowledgeButton();
  }
  log("执行1");
  if (togglePanel("SYSJ_HX0")) log("执行4");
}

}  // namespace waterlab::hx
