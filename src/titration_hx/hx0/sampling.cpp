/*
 * Leads the student through washing the glassware and carrying the sample into the flask with the
 * pipette. A click handler checks which object was hit and, except for the bulbs, lets the current
 * hint pick the step. The step starts a routine, which waits out its animation and then sets the
 * next hint. The hint is thus the state of the sequence, and setting it late keeps the next click
 * from counting too early. The pipette is filled twice, first with a rinse portion that is poured
 * away and then with the sample, and both passes share drawIntoPipette and deliver.
 */
#include "titration_hx/common/spinners.h"
#include "titration_hx/hx0/hints.h"
#include "titration_hx/hx0/hx0.h"

namespace waterlab::hx {
namespace {

// Two separate objects: the first carries the rinse portion, the second the sample. GKP_SY_ie_1
// swaps them.
constexpr char kRinsePipette[] = "ZM/HYG_RYP_Zhuan3";
constexpr char kSamplePipette[] = "ZM/HYG_RYP_Zhuan2";

}  // namespace

void HX0::clickFlask() {
  if (!hit("GKP")) return;
  // The hint stays kWashFlask until QXGKP has finished swirling. Hiding the flask at once keeps a
  // second click from starting the wash again.
  at(hint::kWashFlask, [&] {
    run(QXGKP());
    hide(clicked());
    aim({.heading = -90});
  });
  at(hint::kDeliverSample, [&] { run(GKP_HYG_ie()); });
  at(hint::kDeliverRinsePortion, [&] { run(GKP_HYG_ie2()); });
}

void HX0::clickPureWater() {
  if (!hit("JiShui")) return;
  at(hint::kRinseBuretteWithPureWater, [&] {
    aim({.distance = 6});
    run(SSDDG_JiShui_ie());
  });
  at(hint::kRinseUsedPipette, [&] { run(HYGShuiPingXi_F_ie2()); });
  at(hint::kRinseFlaskWithPureWater, [&] {
    run(JiShui_GKP_SC_F2_F_ie());
    aim({.distance = 5.6f, .heading = -90});
  });
  at(hint::kRinsePipetteWithPureWater, [&] {
    hide(clicked());
    showPipetteRinse();
    run(HYGShuiPingXi_F_ie());
  });
}

void HX0::clickTap() {
  if (!hit("shuiNo_Gao")) return;
  at(hint::kWashPipette, [&] { run(HYG1_ie()); });
  at(hint::kWashUsedPipette, [&] {
    show("ZM/GKP_ZM_1");
    hide(Wexo_GKP);
    run(HYG1_ie2());
    hide(kSamplePipette);
  });
  at(hint::kWashBurette, [&] {
    aim({.distance = 6});
    run(SSDDG_SNG_ie());
  });
}

void HX0::clickSink() {
  if (hit("ShuiCao")) at(hint::kPourOutRinsePortion, [&] { run(QXGKP2()); });
}

void HX0::clickPipette() {
  if (!hit("HYG")) return;
  aim({.target = clicked()});
  at(hint::kCarryPipetteToSink, [&] {
    enable<Animator>(clicked());
    setHint(hint::kWashPipette);
  });
}

// Neither step changes the hint. It moves on only when the bulb of the pipette has been pressed
// and its routine has drawn the liquid.
void HX0::clickSampleBottle() {
  if (!hit("GKP_SY")) return;
  at(hint::kDrawSample, [&] {
    setBool(kRinsePipette, "yes", true);
    run(GKP_SY_ie_1());
  });
  at(hint::kDrawRinsePortion, [&] {
    hide(Wexo_HYG2);
    show(kRinsePipette);
    aim({.target = find(kRinsePipette), .distance = 5.9f, .pitch = 15});
  });
}

// A bulb can be hit only while its pipette is shown, and only once.
void HX0::clickBulbs() {
  if (!hit("XSQ_HYG_RYP_Zhuan2") && !hit("XSQ_HYG_RYP_Zhuan3")) return;
  enable<Animator>(clicked());
  disable<BoxCollider>(clicked());
  // The bulb that was hit picks the routine, without a look at the hint: Zhuan2 draws the sample,
  // Zhuan3 the rinse portion.
  run(hit("XSQ_HYG_RYP_Zhuan2") ? XSQ_HYG_RYP_Zhuan_ie2() : XSQ_HYG_RYP_Zhuan_ie3());
}

Routine HX0::QXGKP() {
  aim({.target = find("SC"), .distance = 9, .heading = -3, .pitch = 24});
  co_await swirlUnderTap();
  setHint(hint::kRinseFlaskWithPureWater);
  aim({.target = Wexo_JiShui, .heading = 0});
  disable<Animator>("SC/GKP_SC_F");
}

Routine HX0::JiShui_GKP_SC_F2_F_ie() {
  co_await rinseFlaskWithPureWater();
  setHint(hint::kCarryPipetteToSink);
  aim({.target = find("jiazione/HYG_RYP"), .distance = 11, .heading = 0});
  disable<Animator>("SC/GKP_SC_F");
}

Routine HX0::QXGKP2() {
  hide("GKP");
  // The flask at the sink is moved by its GKP_SC_F component for one second and by its animator
  // after that. One is switched off before the other goes on, so that they do not drive the object
  // together.
  disable<Animator>("SC/GKP_SC_F2");
  aim({.target = find("SC"), .distance = 9, .heading = -90, .pitch = 24});
  hide("SC/GKP_SC_F1");
  show("SC/GKP_SC_F2");
  enable<GKP_SC_F>("SC/GKP_SC_F2");
  co_await seconds(1);
  disable<GKP_SC_F>("SC/GKP_SC_F2");
  enable<Animator>("SC/GKP_SC_F2");
  co_await seconds(0.5f);
  hide("SC/GKP_SC_F2/GKP_SC/对象001");
  co_await pourOut("SC/GKP_SC_F2", QXGKP_float);
  co_await seconds(0.3f);
  hide("SC/daoshui2");
  hide("SC/GKP_SC_F2");
  show(Wexo_GKP);
  // Gives the animator of the flask just shown a moment to run before it is switched off.
  co_await seconds(0.01f);
  disable<Animator>(Wexo_GKP);
  hide("GKP/对象001");
  setHint(hint::kDrawSample);
  aim({.target = Wexo_JiShui, .distance = 11, .heading = 0});
}

Routine HX0::HYG1_ie() {
  co_await washPipetteUnderTap();
  setHint(hint::kRinsePipetteWithPureWater);
}

Routine HX0::HYG1_ie2() {
  co_await washPipetteUnderTap();
  setHint(hint::kRinseUsedPipette);
  // Without its collider the pipette can no longer be clicked, so clickPipette is done with it.
  disable<BoxCollider>("jiazione/HYG");
}

// Expects showPipetteRinse to have been called already, as clickPureWater does.
// HYGShuiPingXi_F_ie2 calls it itself.
Routine HX0::HYGShuiPingXi_F_ie() {
  aim({.distance = 6, .heading = -90});
  co_await seconds(5);
  hide("SC/HYGShuiPingXi_F");
  show(Wexo_JiShui);
  show("jiazione/HYG_RYP");
  aim({.target = find("HYG_RYP"), .distance = 11, .heading = 0});
  setHint(hint::kDrawRinsePortion);
}

Routine HX0::HYGShuiPingXi_F_ie2() {
  showPipetteRinse();
  aim({.distance = 6, .heading = -90});
  co_await seconds(5);
  hide("SC/HYGShuiPingXi_F");
  show(Wexo_JiShui);
  setHint(hint::kTakeBurette);
  show(Wexo_HYG);
  enable<Animator>(Wexo_HYG);
  setBool(Wexo_HYG, "yes", true);
  // The burette can be clicked from here on, in time for the hint that asks for it.
  enable<BoxCollider>("DDG/SSDDG");
  aim({.target = find("DDG/DDG_V31"), .distance = 11, .heading = 0});
}

Routine HX0::XSQ_HYG_RYP_Zhuan_ie3() {
  co_await drawIntoPipette(kRinsePipette, XSQ_HYG_RYP_Zhuan_ie_float2);
  hide("ZM/HYG_RYP_Zhuan3/XSQ_HYG_RYP_Zhuan3");
  disable<Animator>(handOf(kRinsePipette));
  setHint(hint::kDeliverRinsePortion);
}

Routine HX0::XSQ_HYG_RYP_Zhuan_ie2() {
  // The rinse portion was drawn with this same level, so it is set to 0.49 again before the sample
  // is drawn.
  XSQ_HYG_RYP_Zhuan_ie_float2 = 0.49f;
  hide(kRinsePipette);
  co_await drawIntoPipette(kSamplePipette, XSQ_HYG_RYP_Zhuan_ie_float2);
  co_await setToMark(kSamplePipette, "XSQ_HYG_RYP_Zhuan2", 0.005f, 0.05f);
  setHint(hint::kDeliverSample);
}

Routine HX0::GKP_HYG_ie2() { return deliver(kRinsePipette, hint::kPourOutRinsePortion); }

Routine HX0::GKP_HYG_ie() {
  // Both levels are set before the sample runs out. The rinse portion goes through deliver without
  // touching them.
  GKP_001_float = 0.5f;
  GKP1_ie_float = -0.52f;
  co_await deliver(kSamplePipette, hint::kWashUsedPipette);
}

// The name is taken by value because the routine outlives the call: a reference to the temporary
// string made from kRinsePipette would dangle after the first wait.
Routine HX0::deliver(std::string assembly, hint::Hint next) {
  const std::string hand = handOf(assembly);
  enable<Animator>("GKP");
  co_await seconds(0.5f);
  enable<Animator>(hand);
  show(hand);
  show(assembly + "/XLG_LSM_Guan22 (1)");
  // For the sample the hand gets "yes" as soon as it appears, 0.5 s in. For the rinse portion it
  // gets it a second later, at 1.5 s, just before the liquid runs out.
  if (assembly == kSamplePipette) setBool(hand, "yes", true);
  co_await seconds(1);
  setBool(hand, "yes", true);
  enable<Animator>(assembly);
  hide(assembly + "/SZ_TaiQi");
  co_await runOutIntoFlask(assembly, 101);
  finishDelivery(next);
}

Routine HX0::GKP_SY_ie_1() {
  // Leaves time for the motion that clickSampleBottle started with "yes" on the rinse pipette,
  // which is then hidden.
  co_await seconds(0.5f);
  hide(Wexo_HYG2);
  hide(kRinsePipette);
  show(kSamplePipette);
  aim({.target = find(kSamplePipette), .distance = 5.9f, .pitch = 15});
}

}  // namespace waterlab::hx
