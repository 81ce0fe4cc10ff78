/*
 * Adds the two indicators to the flask, phenolphthalein before the first titration and the mixed
 * one before the second. Clicks start routines that play animations, swap bottles and droppers,
 * and end by setting the hint for the next click. The flask's animator flags are shared between
 * the click on the mixed indicator and the last routine, which must undo what the click set.
 */
#include "titration_hx/hx0/hints.h"
#include "titration_hx/hx0/hx0.h"

namespace waterlab::hx {

void HX0::clickPhenolphthalein() {
  if (hit("DFZSJ") || hit("DFZSJ2")) at(hint::kTakePhenolphthalein, [&] { run(DFZSJ_ie1()); });
}

void HX0::clickSampleFlask() {
  if (hit("GKP_ZM_1")) at(hint::kAddPhenolphthalein, [&] { run(DFZSJJT_ie()); });
}

void HX0::clickMixedIndicator() {
  if (!hit("LSM")) return;
  at(hint::kTakeMixedIndicator, [&] {
    aim({.target = find("LSM"), .distance = 4, .heading = 0, .pitch = 22});
    enable<Animator>(Wexo_GKP_DDJ);
    get<Animator>(Wexo_GKP_DDJ).play("GKP_DDJ");
    setBool(Wexo_GKP_DDJ, "yes3", true);
    setBool(Wexo_GKP_DDJ, "yes2", true);
    enable<Animator>("LSM");
    enable<Animator>("LSM/LSM_G");
    setHint(hint::kTakeDropper);
  });
}

void HX0::clickDropper() {
  if (hit("JTDG_CS2")) {
    at(hint::kTakeDropper, [&] {
      enable<Animator>(clicked());
      run(JTDG_CS2_ie());
    });
  }
  if (hit("Sphere002")) at(hint::kAddMixedIndicator, [&] { run(Sphere002_ie()); });
}

Routine HX0::DFZSJ_ie1() {
  aim({.target = find("ZM/DFZSJ_F2"), .distance = 6, .heading = 0, .pitch = 29});
  enable<Animator>(Wexo_FT);
  co_await seconds(1);
  setHint(hint::kAddPhenolphthalein);
}

Routine HX0::DFZSJJT_ie() {
  hide(Wexo_FT);
  show("ZM/DFZSJ_F2");
  enable<Animator>("ZM/DFZSJ_F2/DFZSJ22");
  co_await seconds(3);
  enable<Animator>("ZM/DFZSJ_F2/DFZSJ22/DFZSJJT2");
  show("ZM/DFZSJ_F2/DFZSJ22/DFZSJJT2/DDG_ShuiDi111");
  co_await seconds(0.3f);
  show("ZM/DFZSJ_F2/DFZSJ22/DFZSJJT2/DDG_ShuiDi222");
  co_await seconds(4);
  enable<Animator>("ZM/DFZSJ_F2");
  setHint(hint::kPutFlaskUnderBurette);
  // Only the distance changes; the camera keeps its target and angles.
  aim({.distance = 10});
}

// The 3.5 seconds let the dropper's animation play before it is replaced by the one in the bottle,
// whose bulb Sphere002 is the next thing to click.
Routine HX0::JTDG_CS2_ie() {
  co_await seconds(3.5f);
  hide(Wexo_JTDG_CS2);
  show("LSM/JTDG_CS2_LSM");
  setHint(hint::kAddMixedIndicator);
}

Routine HX0::Sphere002_ie() {
  enable<Animator>("LSM/JTDG_CS2_LSM/Sphere002");
  co_await seconds(1);
  enable<Animator>("LSM/JTDG_CS2_LSM");
  co_await seconds(0.5f);
  // The bulb is swapped for Sphere003 in the middle of the dropper's movement.
  hide("LSM/JTDG_CS2_LSM/Sphere002");
  show("LSM/JTDG_CS2_LSM/Sphere003");
  co_await seconds(1.5f);
  show("DDG/shudi__JTDG");
  co_await seconds(1);

  hide("DDG/shudi__JTDG");
  hide("LSM/JTDG_CS2_LSM");
  show("SC/JTDG_CS3");
  aim({.target = find("SC/JTDG_CS3"), .distance = 5, .heading = -90, .pitch = 24});
  show("DDG/shudi__SC");
  co_await seconds(2);
  hide("DDG/shudi__SC");
  co_await seconds(2);

  aim({.target = find("DDG/SSDDG"), .distance = 3, .heading = 0, .pitch = 0});
  setBool("LSM/LSM_G", "yes", true);
  // Clears the two flags set when the indicator was clicked, before yes4 and no4 send the flask's
  // animator onward.
  setBool(Wexo_GKP_DDJ, "yes2", false);
  setBool(Wexo_GKP_DDJ, "yes3", false);
  setBool(Wexo_GKP_DDJ, "yes4", true);
  setBool(Wexo_GKP_DDJ, "no4", true);
  co_await seconds(1);
  setBool("LSM", "yes", true);
  hide("SC/JTDG_CS3");
  // Comes about 9 seconds after the start. No wait follows, so the solution's look changes from
  // DS2 to DS3 in the same step as the hint.
  setHint(hint::kStartSecondTitration);
  hide("GKP_DDJ/DS2");
  hide("GKP_DDJ/GKPYMYM2");
  show("GKP_DDJ/DS3");
  show("ZM/JTDG_CS333");
}

}  // namespace waterlab::hx
