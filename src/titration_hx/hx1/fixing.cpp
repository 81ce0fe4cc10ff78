/*
 * Fixes the oxygen in the sample: manganese sulfate and then alkaline iodide are drawn with the
 * graduated pipette and added to the bottle, which is then inverted and left to settle. Part of
 * the control lies in the scene and not in the hint. A running animator shows that the stopper is
 * off, a visible liquid that the pipette is ready, and a disabled collider that a click has been
 * used up. After each reagent the pipette has to be washed, and WuTi_name1 records which one it
 * held.
 */
#include "titration_hx/hx1/hints.h"
#include "titration_hx/hx1/hx2_camera.h"

namespace waterlab::hx {
namespace {

constexpr char kBottle[] = "ZM/SY_RYP";

}  // namespace

void HX2Camera::clickManganeseStopper() {
  // The reagent stays closed until the sample bottle is on the desk.
  if (!tryFind("SY_RYP")) return;
  enable<Animator>(clicked());
  aim({.target = find("LSM")});
  enable<BoxCollider>("XLG_F/XLG");
  setHint(hint::kTakeGraduatedPipette);
  disable<BoxCollider>(clicked());
}

void HX2Camera::clickGraduatedPipette() {
  // The animator was switched on by clickManganeseStopper, so this holds only once the stopper has
  // been taken off.
  if (get<Animator>("LSM/LSM_G").enabled()) branch([&] { run(XLGDH1()); });
}

Routine HX2Camera::XLGDH1() {
  enable<Animator>("XLG_F");
  co_await seconds(3.1f);
  aim({.target = find("LSM/XLG_LSM_ZXD"), .distance = 4});
  show("LSM/XLG_LSM");
  hide("XLG_F");
  setHint(hint::kDrawManganese);
}

void HX2Camera::clickPipetteScale() {
  aim({.target = clicked().child("XLG_LSM_Guan_V3"), .distance = 2, .heading = 0, .pitch = 0});
}

void HX2Camera::clickManganeseBulb() {
  enable<Animator>(clicked());
  run(XSQDH1());
  // No hint is checked here; losing its collider is what limits the bulb to one draw.
  disable<BoxCollider>(clicked());
}

Routine HX2Camera::XSQDH1() {
  co_await seconds(1);
  show("LSM/XLG_LSM/XSQ_XLG_YM2");
  co_await seconds(1);
  enable<Animator>("LSM/XLG_LSM/Shou_Guan_ST");
  co_await seconds(1);
  aim({.target = find("LSM/XLG_LSM_ZXD"), .distance = 3, .heading = 0, .pitch = 0});
  setHint(hint::kAddManganese);
  show("LSM/SZ_TaiQi");
  hide("LSM/XLG_LSM/Shou_Guan_ST");
}

// A pipette is ready when its liquid has come to rest at the mark.
void HX2Camera::clickSampleBottle() {
  // The sample bottle takes both reagents, and the liquid that can be found decides which.
  // addIodide hides "XSQ_KI_YM", so a second click does not add the iodide twice.
  if (tryFind("XSQ_XLG_YM")) addManganese();
  if (tryFind("XSQ_KI_YM")) addIodide();
}

void HX2Camera::addManganese() {
  enable<Animator>(kBottle);
  hide("LSM/SZ_TaiQi");
  aim({.target = find(kBottle), .distance = 8, .heading = 0, .pitch = 24});
  hide("LSM/XLG_LSM");
  show("ZM/SY_RYP/XLG_LSM_Guan22");
  run(Shou_Guan_ST22_ie());
  // Both reagents lead to the same hint, kWashGraduatedPipette, so the name is needed to tell the
  // two washes apart.
  WuTi_name1 = "硫酸锰";
}

Routine HX2Camera::Shou_Guan_ST22_ie() {
  const std::string pipette = "ZM/SY_RYP/XLG_LSM_Guan22";
  // The hand's animation starts, then is frozen by a speed of 0 and held for three seconds, until
  // the second hand object replaces the first.
  co_await seconds(0.01f);
  get<Animator>(pipette + "/Shou_Guan_ST22").speed = 0;
  co_await seconds(3);
  hide(pipette + "/Shou_Guan_ST22");
  show(pipette + "/Shou_Guan_ST33");
  // The level is declared as -2 and has to be 0 when the delivery starts.
  Shu_RYP = 0;
  co_await levelLoop({Shu_RYP, 0.05f, pipette + "/XSQ_XLG_YM22"}, 80, 0.01f);
  setBool("LSM/LSM_G", "yes", true);
  // Pure water is needed for the rinse after the wash.
  enable<BoxCollider>("JiShui");
  setHint(hint::kWashGraduatedPipette);
}

void HX2Camera::clickIodideStopper() {
  at(hint::kOpenIodide, [&] {
    aim({.distance = 5});
    disable<BoxCollider>(clicked());
    enable<Animator>(clicked());
    run(KI_G_ie());
  });
}

Routine HX2Camera::KI_G_ie() {
  co_await seconds(1);
  show("KI_F/XLG_KI");
  setHint(hint::kDrawIodideRinse);
}

void HX2Camera::clickIodideRinseBulb() {
  branch([&] {
    enable<Animator>(clicked());
    show("KI_F/XLG_KI/XSQ_KI_YM2");
    run(KI_IE_YM(clicked()));
  });
}

// Takes the bulb as a parameter, because clicked() may have changed by the time it is hidden.
Routine HX2Camera::KI_IE_YM(Ref<Node> tt) {
  co_await seconds(1);
  hide(tt);
  enable<Animator>("KI_F/XLG_KI/Shou_Guan_ST_KI");
  setHint(hint::kPourOffIodide);
}

void HX2Camera::clickIodideBulb() {
  branch([&] {
    enable<Animator>(clicked());
    hide("KI_F/XLG_KI/XSQ_KI_YM");
    show("KI_F/XLG_KI/XSQ_KI_YM3");
    hide("KI_F/XLG_KI/XSQ_KI_YM2");
    run(KI_IE_YM2());
    aim({.distance = 5});
  });
}

Routine HX2Camera::KI_IE_YM2() {
  co_await seconds(1);
  aim({.target = find("KI_F/XLG_KI/XLG_LSM_Guan/XLG_LSM_Guan_V3"), .heading = 0, .pitch = 0});
  hide("KI_F/XLG_KI/XSQ_Dian_KI");
  enable<Animator>("KI_F/XLG_KI/Shou_Guan_ST_KI2");
  setHint(hint::kAddIodide);
  co_await seconds(1);
  show("KI_F/XLG_KI/SZ_TaiQi");
  hide("KI_F/XLG_KI/Shou_Guan_ST_KI");
  hide("KI_F/XLG_KI/Shou_Guan_ST_KI2");
}

void HX2Camera::addIodide() {
  hide("KI_F/XLG_KI/SZ_TaiQi");
  show("KI_F/XLG_KI/Shou_Guan_ST_KI2");
  show("KI_F/XLG_KI/XSQ_KI_YM2");
  hide("KI_F/XLG_KI/XSQ_KI_YM");
  WuTi_name1 = "碱性KI";
  enable<Animator>("KI_F/XLG_KI");
  hide("KI_F/XLG_KI/XSQ_Dian_KI");
  enable<Animator>(kBottle);
  // "yes" and "no" are kept opposite to each other on the sample bottle. ZM_RYP_G_ie switches them
  // back when the stopper goes on.
  setBool(kBottle, "yes", false);
  setBool("KI_F/XLG_KI/Shou_Guan_ST_KI2", "yes", true);
  setBool(kBottle, "no", true);
  run(XLG_RYP_YMXJ());
  enable<BoxCollider>("JiShui");
  setHint(hint::kWashGraduatedPipette);
  aim({.distance = 4.6f, .pitch = 24});
}

Routine HX2Camera::XLG_RYP_YMXJ() {
  setBool("KI_F/XLG_KI/Shou_Guan_ST_KI", "yes", true);
  co_await seconds(1);
  co_await levelLoop({XLG_RYP_YMXJ_float, 0.1f, "KI_F/XLG_KI/XSQ_KI_YM2"}, 80, 0.01f);
}

void HX2Camera::clickSampleStopper() {
  branch([&] { run(ZM_RYP_G_ie()); });
}

// Takes about ten seconds: one until the bottles are swapped, four of inverting and five under
// kSettling. From the swap on, the sample is "ZM/RYP_Zhuan", which the acid steps work on.
Routine HX2Camera::ZM_RYP_G_ie() {
  aim({.distance = 8, .heading = 2, .pitch = 24});
  setBool(kBottle, "no", false);
  setBool(kBottle, "yes", true);
  co_await seconds(1);
  hide(kBottle);
  show("ZM/RYP_Zhuan");
  co_await seconds(4);
  setHint(hint::kSettling);
  co_await seconds(5);
  // Switched on only now, so that the acid cannot be opened before the precipitate has settled.
  enable<BoxCollider>("LiuSuan/cscscsc/LiuSuan_G");
  setHint(hint::kOpenAcid);
  aim({.heading = 0});
}

}  // namespace waterlab::hx
