/*
 * Sets up the scene and sends clicks to the stages. At the start it looks up the nodes that later
 * steps use and sets kIntro, which the acknowledge button leaves. On update it checks the shortcut
 * key and then dispatches the click; the rules test the clicked name and, for most steps, the
 * current hint.
 */
#include "titration_hx/hx33/hx3.h"

#include "titration_hx/hx33/hints.h"

namespace waterlab::hx {

void HX3::start() {
  Wexo_ZXP = find("ZXP");
  Wexo_LDLSN_F = find("LDLSN_F");
  XLG_F = find("XLG_F");
  Wexo_GKP = find("GKP");
  Wexo_JiShui = find("JiShui");
  Wexo_HYG2 = find("jiazione/HYG_RYP");
  Wexo_HYG = find("HYG");
  aim({.pitch = 17});
  setHint(hint::kIntro);
}

void HX3::update() {
  if (input().keyDown(keyOf('A'))) skipToAlkali();
  dispatchClick();
}

// A developer's shortcut. Keys typed into a field never get here.
void HX3::skipToAlkali() {
  // The filled pipette has to be in view before the hint changes, since the flask click at
  // kDeliverAlkali empties exactly this dose.
  show("QXHN_F/XLG_QXHN_F/XLG_KI/XSQ_KI_YM2");
  show("QXHN_F/XLG_QXHN_F");
  setHint(hint::kDeliverAlkali);
}

// Each rule answers names of its own, so at most one of them acts.
void HX3::clickRules() {
  clickTap();
  clickPureWater();
  clickSink();

  clickPipette();
  clickSampleBottle();
  clickSampleBulbs();
  clickEmptyFlask();
  clickBead();

  clickGraduatedPipette();
  clickAlkali();
  clickPermanganatePipette();
  clickSampleFlask();

  clickStove();
  clickHotFlask();
  clickAcidPipette();
  clickCooledFlask();
  clickIodide();

  clickBurette();
  clickThiosulfate();
  clickClamp();
  clickBuretteBead();
  clickStarch();

  clickBlankPipettes();
  clickBlankFlask();

  if (hit("KI") || hit("cscscsc") || hit("LSM")) MK();
  if (hit("tianping1")) lookCloselyAt(find("tianping_v3"));
}

void HX3::MK() { lookCloselyAt(clicked()); }

void HX3::lookCloselyAt(Node& target) { aim({.target = target, .distance = 3, .heading = 0, .pitch = 17}); }

void HX3::lookOverBench(float pitch) { aim({.target = find("ZM/ZM_V3"), .heading = 0, .pitch = pitch}); }

}  // namespace waterlab::hx
