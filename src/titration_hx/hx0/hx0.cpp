/*
 * Looks up the scene objects once, then handles each frame's drags, click and release in that
 * order. Nothing is handled while the introduction is shown.
 */
#include "titration_hx/hx0/hx0.h"

#include "titration_hx/hx0/hints.h"

namespace waterlab::hx {

void HX0::start() {
  Wexo_FT = find("DFZSJ_F");
  Wexo_GKP = find("GKP");
  wexo_LiuSuan = find("LiuSuan");
  Wexo_HYG = find("HYG");
  Wexo_JiShui = find("JiShui");
  Wexo_HYG2 = find("jiazione/HYG_RYP");
  // The reference is kept because the flask is hidden from the start and shown later.
  Wexo_GKP_DDJ = find("GKP_DDJ").hide();
  Wexo_JTDG_CS2 = find("JTDG_CS2");
}

void HX0::update() {
  if (hintIs(hint::kIntro)) return;
  Down_Wexo();
  Up_Wexo();
}

void HX0::Down_Wexo() {
  if (SSDDG_KG_bool4) dragLastTitration();
  if (SSDDG_KG_bool33) dragSecondTitration();
  if (input().primary().down) orbitCamera().KeYiZhuan = true;
  dispatchClick();
  // Runs after the click, so a flag the click changes counts in this same frame; the two drags
  // above see it a frame later.
  if (SSDDG_KG_bool2) dragFirstTitration();
}

void HX0::clickRules() {
  clickStove();
  clickStandBase();
  clickLooseBurette();
  clickStopcock();
  clickPhenolphthalein();
  clickStand();
  clickAcid();
  clickSink();
  clickDropper();
  clickBurette();
  clickBulbs();
  clickSampleBottle();
  clickMixedIndicator();
  clickSampleFlask();
  clickFlask();
  clickPureWater();
  clickTap();
  clickPipette();
}

}  // namespace waterlab::hx
