/*
 * Handles the sink, the tap and the pure water bottle, which many stages share. One click target
 * therefore serves several purposes, and the handlers choose by the current hint, by WuTi_name1,
 * which holds the reagent last used, or by whether a piece's Animator is enabled. A graduated
 * pipette goes through clickTap, then through clickPureWater once TS_YD has changed the hint, and
 * the JiShui routines lead on to the next step. WuTi_name1 has to keep its value between those two
 * clicks.
 */
#include "titration_hx/hx1/hints.h"
#include "titration_hx/hx1/hx2_camera.h"

namespace waterlab::hx {
namespace {

constexpr char kManganesePipette[] = "ZM/SY_RYP/XLG_LSM_Guan22";
constexpr char kIodidePipette[] = "KI_F/XLG_KI";
constexpr char kAcidPipette[] = "LiuSuan/XLG_LiuSuan";

}  // namespace

void HX2Camera::clickSink() {
  at(hint::kPourOffSolution, [&] { pourOffSolution(); });
  at(hint::kPourOffIodide, [&] {
    hide(kIodidePipette);
    // The parts are swapped while the pipette itself is hidden; QshuiXiXLG4_ie shows it again and
    // sets the remaining parts for the next draw.
    show("KI_F/XLG_KI/XSQ_Dian_KI");
    hide("KI_F/XLG_KI/XSQ_Dian_KI2");
    show("SC/QshuiXiXLG4");
    aim({.target = find("SC/QshuiXiXLG4"), .distance = 6, .heading = -90, .pitch = 24});
    run(QshuiXiXLG4_ie());
  });
  at(hint::kPourOffAcid, [&] {
    hide("LiuSuan/XLG_LiuSuan2");
    show("SC/QshuiXiXLG5");
    aim({.target = find("SC/QshuiXiXLG5"), .distance = 11, .heading = -90, .pitch = 24});
    hide("LiuSuan/XLG_LiuSuan/XSQ_LiuSuan_YM");
    run(QshuiXiXLG5_ie());
  });
}

// The pointer is used again after the wait, so the text must outlive the routine; the callers here
// pass string literals.
Routine HX2Camera::pourOffRinsePortion(const char* display) {
  co_await pourOffGraduatedPipette(display);
  hide(display);
  co_await seconds(1);
}

Routine HX2Camera::QshuiXiXLG4_ie() {
  co_await pourOffRinsePortion("SC/QshuiXiXLG4");
  show(kIodidePipette);
  hide("KI_F/XLG_KI/XSQ_KI_YM2");
  show("KI_F/XLG_KI/XSQ_KI_YM");
  show("KI_F/XLG_KI/Shou_Guan_ST_KI2");
  hide("KI_F/XLG_KI/Shou_Guan_ST_KI");
  aim({.target = find("KI_F"), .heading = 0});
  setHint(hint::kDrawIodide);
}

Routine HX2Camera::QshuiXiXLG5_ie() {
  co_await pourOffRinsePortion("SC/QshuiXiXLG5");
  aim({.target = find("LiuSuan"), .heading = 0});
  setHint(hint::kDrawAcid);
  show(kAcidPipette);
}

void HX2Camera::clickTap() {
  // Washing after a reagent returns at once, so the burette and pipette tests below cannot start a
  // second wash with the same click.
  if (hintIs(hint::kWashGraduatedPipette) || hintIs(hint::kWashAcidPipette))
    return branch([&] { washAfterReagent(); });

  // A piece counts as in use when it is found and its Animator is enabled; a null pointer simply
  // gives false.
  const auto inUse = [](const Node* piece) { return piece && piece->get<Animator>().enabled(); };
  at(hint::kWashUsedPipette, [&] { washUsedPipette(); });
  // The burette is tested first, so it takes the tap even if the racked pipette would qualify too.
  if (inUse(tryFind("DDG/SuanDDG_F")))
    washBurette();
  else if (inUse(tryFind("HYG")) && tryFind("jiazione/HYG_RYP"))  // That is gone once the pipette was used.
    washUnusedPipette();
}

void HX2Camera::washAfterReagent() {
  if (hintIs(hint::kWashAcidPipette)) {
    // The acid stage is recognised by its hint, and the name is stored here so that
    // rinseAfterReagent later picks the acid pipette.
    WuTi_name1 = "硫酸";
    run(QshuiXiXLG3(find(kAcidPipette)));
  } else if (WuTi_name1 == "硫酸锰") {
    run(QshuiXiXLG(find(kManganesePipette)));
  } else if (WuTi_name1 == "碱性KI") {
    run(QshuiXiXLG2(find(kIodidePipette)));
  } else {
    return;
  }
  // The wash is already under way; the hint follows 1.5 s later and is what makes clickPureWater
  // accept the rinse. An unknown reagent returns above and never gets this far.
  run(TS_YD(hint::kRinseGraduatedPipette));
}

Routine HX2Camera::TS_YD(hint::Hint text) {
  co_await seconds(1.5f);
  setHint(text);
}

// This is a plain function, not a coroutine, since it returns the Routine of washGraduatedPipette.
// The hand's Animator is therefore switched off during the call itself. Adding a co_await here
// would change that and make the return statement invalid.
Routine HX2Camera::QshuiXiXLG(Ref<Node> XLG) {
  disable<Animator>(XLG->child("Shou_Guan_ST33"));
  return washGraduatedPipette("SC/QshuiXiXLG", XLG, 2);
}

Routine HX2Camera::QshuiXiXLG2(Ref<Node> XLG) {
  disable<Animator>(XLG->child("Shou_Guan_ST_KI"));
  return washGraduatedPipette("SC/QshuiXiXLG2", XLG, 1);
}

Routine HX2Camera::QshuiXiXLG3(Ref<Node> XLG) {
  disable<Animator>(XLG->child("Shou_Guan_ST_LiuSuan"));
  return washGraduatedPipette("SC/QshuiXiXLG3", XLG, 1);
}

// Every branch hides the bottle, so none can be started twice.
void HX2Camera::clickPureWater() {
  if (hintIs(hint::kRinseFlaskWithPureWater)) {
    run(JiShui_GKP_SC_F2_F_ie());
    return aim({.distance = 5.6f, .heading = -90});
  }
  if (hintIs(hint::kRinseAlkalineBurette)) {
    showBuretteRinse();
    return run(ShuiPing_SSDDG_v3_ie());
  }
  if (hintIs(hint::kRinseGraduatedPipette)) rinseAfterReagent();
  if (get<Animator>("jiazione/HYG").enabled()) {
    hide(clicked());
    showPipetteRinse();
    run(HYGShuiPingXi_F_ie());
  }
}

void HX2Camera::rinseAfterReagent() {
  const auto rinse = [&](const char* pipette, Routine routine) {
    hide(clicked());
    hide(pipette);
    // The Routine is moved on to run, so the lambda must not use it afterwards.
    run(std::move(routine));
  };
  if (WuTi_name1 == "硫酸锰") {
    setBool("ZM/SY_RYP", "yes", true);
    rinse(kManganesePipette, JiShui_ie());
  }
  if (WuTi_name1 == "碱性KI") rinse(kManganesePipette, JiShui_ie2());
  if (WuTi_name1 == "硫酸") rinse(kAcidPipette, JiShui_ie3());
}

Routine HX2Camera::rinseThreeTimes(const char* washDisplay, float heading) {
  hide(washDisplay);
  showGraduatedPipetteRinse(heading);
  // Seventy steps of 0.1 s lower the level by 70 in about 7 s. With the 3.5 s below, the rinse
  // lasts some 10.5 s before it is ended.
  for (int i = 0; i < 70; ++i) {
    XLGYT1_Shu -= 1;
    co_await seconds(0.1f);
    setLevel("SC/XiXLG/XLGYT1", XLGYT1_Shu);
  }
  co_await seconds(3.5f);
  endPureWaterRinse();
}

Routine HX2Camera::JiShui_ie() {
  co_await rinseThreeTimes("SC/QshuiXiXLG", -86);
  setHint(hint::kWipeGraduatedPipette);
  showAcknowledgeButton();
}

Routine HX2Camera::JiShui_ie2() {
  co_await rinseThreeTimes("SC/QshuiXiXLG2", -90);
  setBool("KI_F/KI_G", "yes", true);
  aim({.target = find("SY_RYP"), .heading = 0});
  enable<BoxCollider>("ZM/SY_RYP/Sphere001 1 (1)/ZM_RYP_G");
  setHint(hint::kInvertToFix);
}

// The acid rinse has no falling water level and does not go through rinseThreeTimes; it shows the
// rinse for 3.5 s and then leads over to dissolving.
Routine HX2Camera::JiShui_ie3() {
  hide("SC/QshuiXiXLG3");
  showGraduatedPipetteRinse();
  co_await seconds(3.5f);
  endPureWaterRinse();
  show(XLG_F2);
  aim({.target = XLG_F2});
  co_await seconds(2);
  setBool("LiuSuan_G", "yes", true);
  co_await seconds(1);
  aim({.target = find("RYP_Zhuan"), .heading = 0, .pitch = 27});
  // The click target moves from the acid bottle to the sample bottle, in step with the hint set
  // below.
  disable<BoxCollider>("LiuSuan/cscscsc/LiuSuan_G");
  enable<BoxCollider>("ZM/RYP_Zhuan/RYP_Zhuan_G");
  setHint(hint::kInvertToDissolve);
}

Routine HX2Camera::QXGKP() {
  aim({.target = find("SC/SC_V3"), .distance = 9, .heading = -3, .pitch = 24});
  co_await swirlUnderTap();
  // The hint waits for the swirling to finish, so the pure water bottle does not take the flask
  // before it has been washed.
  setHint(hint::kRinseFlaskWithPureWater);
  aim({.target = find("JiShui"), .heading = 0});
}

Routine HX2Camera::JiShui_GKP_SC_F2_F_ie() {
  co_await rinseFlaskWithPureWater();
  setHint(hint::kDipWashedPipette);
  aim({.target = find("jiazione/HYG_RYP"), .heading = 0});
}

}  // namespace waterlab::hx
