/*
 * Answers clicks on the tap, the pure-water outlet and the sink by playing a washing or rinsing
 * scene with the glassware. The current hint is the shared state: a click handler pairs hints with
 * routines, and a routine sets its next hint only when its display has run, which opens the step
 * after it. So kWashPipette at the tap starts HYG1_ie, which leaves kRinsePipetteWithPureWater,
 * and a click on the outlet then starts HYGShuiPingXi_F_ie. Routines are coroutines that wait in
 * seconds, hide the piece on the bench while its double is shown at the sink, and bring it or its
 * successor back afterwards.
 */
#include "titration_hx/hx33/hints.h"
#include "titration_hx/hx33/hx3.h"

namespace waterlab::hx {
namespace {

constexpr char kRackedPipette[] = "lab2/jiazione/HYG_DGL";
constexpr char kPipetteRinse[] = "SC/HYGShuiPingXi_F";

}  // namespace

// Hints that have no entry here leave a click on the tap without effect, as there is no fallback
// like the one in clickPureWater.
void HX3::clickTap() {
  if (!hit("shuiNo_Gao")) return;
  at(hint::kWashPipette, [&] { run(HYG1_ie()); });
  at(hint::kWashUsedPipette, [&] {
    show("ZM/GKP_ZM_1");
    hide(Wexo_GKP);
    run(HYG1_ie2());
    hide("ZM/HYG_RYP_Zhuan2");
  });
  at(hint::kWashAfterAlkali, [&] { run(QshuiXiXLG2(find("QXHN_F/XLG_QXHN_F"))); });
  at(hint::kWashAfterPermanganate, [&] {
    // HYG1_ie3 does not enable this collider itself, unlike HYG1_ie322 and HYG1_ie32266, so it is
    // done here for the pure-water click that follows.
    enable<BoxCollider>(Wexo_JiShui);
    run(HYG1_ie3());
  });
  at(hint::kWashAfterAcid, [&] { run(LS_SG_GKP()); });
  at(hint::kWashBurette, [&] { run(SuanShiDDG_DaoShui_ie()); });
  at(hint::kWashAfterWater, [&] { run(HYG1_ie322()); });
  at(hint::kWashAfterBlankAlkali, [&] { run(QshuiXiXLG4_ie()); });
  at(hint::kWashAfterBlankPermanganate, [&] { run(HYG1_ie32266()); });
}

void HX3::clickPureWater() {
  if (!hit("JiShui")) return;
  // The entries are joined by ||, so the first one that answers ends the search and later ones are
  // not tried. A new step must join this chain, or its click would also end in MK().
  const bool answered = at(hint::kRinsePipetteWithPureWater,
                           [&] {
                             // HYGShuiPingXi_F_ie shows Wexo_JiShui again once its five seconds
                             // are over.
                             hide(clicked());
                             run(HYGShuiPingXi_F_ie());
                           }) ||
                        at(hint::kRinseUsedPipette, [&] { run(HYGShuiPingXi_F_ie2()); }) ||
                        at(hint::kRinseGraduatedPipette, [&] { run(JiShui_ie()); }) ||
                        at(hint::kRinseAfterAlkali, [&] { run(JiShui_ie22()); }) ||
                        at(hint::kRinseAfterPermanganate, [&] { run(JiShui_ie33()); }) ||
                        at(hint::kRinseAfterAcid, [&] { run(JiShui_ie3_LS()); }) ||
                        at(hint::kRinseAlkalineBurette, [&] { run(ShuiPing_SSDDG_v3_ie()); }) ||
                        at(hint::kRinseAfterWater, [&] { run(JiShui_ie3322()); }) ||
                        at(hint::kRinseAfterBlankAlkali, [&] { run(JiShui_ie66()); }) ||
                        at(hint::kRinseAfterBlankPermanganate, [&] { run(JiShui_ie6666()); });
  if (!answered) MK();
}

void HX3::clickSink() {
  if (!hit("ShuiCao")) return;
  at(hint::kRinsePipetteWithSample, [&] { run(HYG_Xi3_ie()); });
  at(hint::kRinseWithPermanganate, [&] { run(GaoMengSuanJia_RunXi_ie()); });
}

// The transfer pipette at the tap.

Routine HX3::HYG1_ie() {
  // The hint moves on only after the wash has finished, so a click on the outlet during the wash
  // does not yet find kRinsePipetteWithPureWater.
  co_await washPipetteUnderTap();
  aim({.pitch = 19.5f});
  setHint(hint::kRinsePipetteWithPureWater);
}

Routine HX3::HYG1_ie2() {
  hide("ZM/HYG_RYP_Zhuan4");
  co_await washPipetteUnderTap();
  setHint(hint::kRinseUsedPipette);
  disable<BoxCollider>("jiazione/HYG");
}

// Common end of the washes after permanganate, water and blank permanganate. Callers first hide
// the pieces of their own step; this one then sets `next` and shows the pipette on its rack, where
// the matching rinse expects to find it and hides it again.
Routine HX3::washUsedPipette(hint::Hint next) {
  co_await showTapWash();
  setHint(next);
  disable<BoxCollider>("jiazione/HYG");
  show(kRackedPipette);
}

Routine HX3::HYG1_ie3() {
  hide("ZM/GKP_Wai");
  show("ZM/GKP_ZM_2");
  hide("ZM/HYG_GMSJ2");
  co_await washUsedPipette(hint::kRinseAfterPermanganate);
}

Routine HX3::HYG1_ie322() {
  hide("ZM/HYG_RYP_Zhuan6");
  co_await washUsedPipette(hint::kRinseAfterWater);
  // washUsedPipette leaves this collider alone, so each of its users sees to it: here after the
  // wash, in clickTap before it.
  enable<BoxCollider>(Wexo_JiShui);
}

Routine HX3::HYG1_ie32266() {
  hide("ZM/HYG_GMSJ66");
  hide("ZM/HYG_RYP_Zhuan6");
  co_await washUsedPipette(hint::kRinseAfterBlankPermanganate);
  enable<BoxCollider>(Wexo_JiShui);
}

// The transfer pipette with pure water.

Routine HX3::HYGShuiPingXi_F_ie() {
  // The rinse display stands for five seconds, then gives way to Wexo_HYG2, which becomes the
  // camera's target for the dipping step.
  showPipetteRinse();
  aim({.distance = 6, .heading = -90});
  co_await seconds(5);
  hide(kPipetteRinse);
  show(Wexo_JiShui);
  show(Wexo_HYG2);
  aim({.target = Wexo_HYG2, .distance = 11, .heading = 0});
  setHint(hint::kDipForRinse);
}

// Same five-second display as for the first rinse, but it ends with Wexo_HYG and its animation,
// and leads on to the beads instead of to another dip.
Routine HX3::HYGShuiPingXi_F_ie2() {
  showPipetteRinse();
  aim({.distance = 6, .heading = -90});
  co_await seconds(5);
  hide(kPipetteRinse);
  setHint(hint::kAddBeads);
  show(Wexo_HYG);
  enable<Animator>(Wexo_HYG);
  setBool(Wexo_HYG, "yes", true);
  aim({.target = find("ZM/ZM_V3"), .distance = 11, .heading = 0});
}

// Lets a rinse that is being shown run its course, and turns back to the bench.
Routine HX3::finishRinse(const char* display) {
  // Takes 3.5 + 1 = 4.5 seconds before the caller goes on. It sets no hint, since each caller
  // continues with a different step. `display` has to name the node that the caller has put on
  // show, because that is what gets ended here.
  co_await seconds(3.5f);
  endPureWaterRinse(display);
  setBool("LiuSuan_G", "yes", true);
  co_await seconds(1);
  lookOverBench(27);
}

Routine HX3::JiShui_ie33() {
  showGraduatedPipetteRinse();
  // Hidden for the 4.5 seconds of the rinse, so that the pipette is not seen on the rack and at
  // the sink at once.
  hide(kRackedPipette);
  co_await finishRinse("SC/XiXLG");
  setHint(hint::kBoilSample);
  show(kRackedPipette);
  enable<Animator>(kRackedPipette);
  enable<Animator>("ZM/GKP_ZM_2");
}

Routine HX3::JiShui_ie3322() {
  // Shows the transfer pipette's display itself and aims by hand, then passes the same name to
  // finishRinse. The other users of finishRinse start the graduated pipette's display and pass
  // "SC/XiXLG".
  show(kPipetteRinse);
  hide(kRackedPipette);
  aim({.target = find("SC/SC_V3"), .distance = 7, .heading = -86, .pitch = 34});
  co_await finishRinse(kPipetteRinse);
  show(kRackedPipette);
  enable<Animator>(kRackedPipette);
  setHint(hint::kAddBeadsToBlank);
  hide("ZM/GKP_ZM_4");
  show("ZM/GKP_ZM_666");
  hide(Wexo_ZXP);
}

Routine HX3::JiShui_ie6666() {
  hide(kRackedPipette);
  co_await rinseAndPutBackGraduatedPipette();
  show(kRackedPipette);
  // The pipette returns with its animation stopped and rests for half a second while the ZXP nodes
  // change places; only then does it move. With the rinse before it, the hint comes after 4.5 +
  // 0.5 = 5 seconds.
  disable<Animator>(kRackedPipette);
  hide(Wexo_ZXP);
  show("ZM/ZXP2");
  co_await seconds(0.5f);
  enable<Animator>(kRackedPipette);
  setHint(hint::kBoilBlank);
}

// The transfer pipette with what it has drawn from `bottle`.

Routine HX3::rinseWithOwnContents(const char* pipette, const char* bottle) {
  // Runs 2 + 0.3 + 2 = 4.3 seconds, with the pouring shown just for the 0.3 in the middle.
  // `pipette` stays hidden at the end: the caller has to show what takes its place and set the
  // hint. `bottle` is where the camera turns back to.
  hide(pipette);
  aim({.target = find("SC/SC_V3"), .distance = 6, .heading = -90, .pitch = 17});
  show("SC/HYG_Xi3");
  co_await seconds(2);
  show("SC/daoshui1");
  co_await seconds(0.3f);
  hide("SC/daoshui1");
  co_await seconds(2);
  hide("SC/HYG_Xi3");
  aim({.target = find(bottle), .distance = 11, .heading = 0, .pitch = 17});
}

Routine HX3::HYG_Xi3_ie() {
  co_await rinseWithOwnContents("ZM/HYG_RYP_Zhuan3", "GKP_SY");
  // Another node than the one hidden for the rinse takes over, posed for the next dip.
  show("ZM/HYG_RYP_Zhuan2");
  setHint(hint::kDipForSample);
}

// The graduated pipette at the tap.

Routine HX3::QshuiXiXLG(Ref<Node> XLG) {
  // Differs from QshuiXiXLG2 in the display and the last argument of the shared wash. That one
  // also shows XLG_F and enables the outlet's collider for the next click.
  co_await washGraduatedPipette("SC/QshuiXiXLG", XLG, 2);
  setHint(hint::kRinseGraduatedPipette);
}

Routine HX3::QshuiXiXLG2(Ref<Node> XLG) {
  co_await washGraduatedPipette("SC/QshuiXiXLG2", XLG, 1);
  show(XLG_F);
  setHint(hint::kRinseAfterAlkali);
  enable<BoxCollider>(Wexo_JiShui);
}

Routine HX3::LS_SG_GKP() {
  constexpr char kWashed[] = "SC/QshuiXiXLG3/XLG_F_QshuiXiXLG";
  hide("ZM/XLG_LiuSuan33_ZM");
  aim({.target = find("SC/SC_V3"), .distance = 6, .heading = -90, .pitch = 25});
  show("SC/QshuiXiXLG3");
  co_await seconds(2);
  hide("SC/QshuiXiXLG3/Gao_LiuShui_QshuiXiXLG");
  hide("ShuiGuanTaoCan/Gao_LiuShui");
  // The animation is played in two parts: one second, a stop of 0.3 seconds while the pouring is
  // shown, then two more seconds. Together with the running tap the wash takes 2 + 1 + 0.3 + 2 =
  // 5.3 seconds.
  enable<Animator>(kWashed);
  co_await seconds(1);
  disable<Animator>(kWashed);
  show("SC/daoshui666");
  co_await seconds(0.3f);
  hide("SC/daoshui666");
  enable<Animator>(kWashed);
  co_await seconds(2);
  hide("SC/QshuiXiXLG3");
  lookOverBench(12);
  setHint(hint::kRinseAfterAcid);
  show("ZM/XLG_F_LS_WDH");
  enable<BoxCollider>(Wexo_JiShui);
}

Routine HX3::QshuiXiXLG4_ie() {
  constexpr char kWashed[] = "SC/QshuiXiXLG4/XLG_F_QshuiXiXLG";
  hide("QXHN_F/XLG_QXHN_F222");
  hide("KI_F/XLG_KI");
  show("KI_F/XLG_KI/XSQ_Dian_KI");
  hide("KI_F/XLG_KI/XSQ_Dian_KI2");
  aim({.target = find("SC/SC_V3"), .distance = 6, .heading = -90, .pitch = 24});
  // Stopped before its parent is shown, so that the piece stands still under the tap for two
  // seconds and starts to move only when the water is off.
  disable<Animator>(kWashed);
  show("SC/QshuiXiXLG4");
  show("ShuiGuanTaoCan/Gao_LiuShui2");
  co_await seconds(2);
  hide("ShuiGuanTaoCan/Gao_LiuShui2");
  enable<Animator>(kWashed);
  co_await pourOffGraduatedPipette("SC/QshuiXiXLG4");
  hide("SC/QshuiXiXLG4");
  hide("KI_F/XLG_KI/XSQ_KI_YM2");
  hide("KI_F/XLG_KI/Shou_Guan_ST_KI");
  show("ZM/XLG_QXHN_F_ZM");
  aim({.target = find("ZM/ZM_V3"), .distance = 10, .heading = 0});
  setHint(hint::kRinseAfterBlankAlkali);
  enable<BoxCollider>(Wexo_JiShui);
}

// The graduated pipette with pure water.

Routine HX3::JiShui_ie() {
  // Does not use finishRinse: the wiping hint and its button appear right after the 3.5 seconds,
  // without the extra second.
  hide("SC/QshuiXiXLG");
  showGraduatedPipetteRinse();
  co_await seconds(3.5f);
  setHint(hint::kWipeGraduatedPipette);
  showAcknowledgeButton();
  endPureWaterRinse();
  show("ZM/XLG_F_QXHN_F_JiShui");
  lookOverBench(26);
}

Routine HX3::rinseAndPutBackGraduatedPipette() {
  // Both tap displays are hidden, as the users of this routine come from different washes. Like
  // finishRinse it leaves the hint to its caller.
  hide("SC/QshuiXiXLG");
  hide("SC/QshuiXiXLG2");
  showGraduatedPipetteRinse();
  co_await finishRinse("SC/XiXLG");
  disable<MeshCollider>("LiuSuan/cscscsc/LiuSuan_G");
  show(XLG_F);
  enable<Animator>(XLG_F);
  hide(Wexo_HYG);
}

Routine HX3::JiShui_ie22() {
  co_await rinseAndPutBackGraduatedPipette();
  setHint(hint::kTakePermanganatePipette);
  show("ZM/HYG_JiShui_ie22");
}

Routine HX3::JiShui_ie3_LS() {
  hide("ZM/XLG_F_LS_WDH");
  aim({.target = find("SC/SC_V3"), .distance = 7, .heading = -90, .pitch = 34});
  // Out of sight while the display runs, and back when it ends after 3.5 seconds. The piece then
  // rests on the bench for one second before its animation starts and the hint changes.
  hide(Wexo_JiShui);
  show("SC/XiXLG");
  co_await seconds(3.5f);
  hide("SC/XiXLG");
  show(Wexo_JiShui);
  lookOverBench(27);
  show("ZM/XLG_F_Hui2");
  co_await seconds(1);
  enable<Animator>("ZM/XLG_F_Hui2");
  setHint(hint::kWeighIodide);
}

Routine HX3::JiShui_ie66() {
  hide("ZM/XLG_QXHN_F_ZM");
  co_await rinseAndPutBackGraduatedPipette();
  setHint(hint::kDrawBlankPermanganate);
}

}  // namespace waterlab::hx
