/*
 * Brings the water sample into the flask and adds the glass beads. The pipette goes to the sink,
 * is rinsed with a portion of the sample, and then delivers two portions of 50 mL. Separate
 * pipette nodes stand for the rinse, the first and the second portion, while one level,
 * XSQ_HYG_RYP_Zhuan_ie_float2, is shared by them and has to be set back before a new fill. The
 * beads come last and lead on to the graduated pipette.
 */
#include "titration_hx/hx33/hints.h"
#include "titration_hx/hx33/hx3.h"

namespace waterlab::hx {
namespace {

constexpr char kRinsePortion[] = "ZM/HYG_RYP_Zhuan3";
constexpr char kFirstPortion[] = "ZM/HYG_RYP_Zhuan2";
constexpr char kSecondPortion[] = "ZM/HYG_RYP_Zhuan4";
constexpr int kBeads = 3;

std::string bead(int number, const char* where) { return "BLQ" + std::to_string(number) + where; }

}  // namespace

void HX3::clickPipette() {
  if (hit("HYG") && !at(hint::kCarryPipetteToSink, [&] { run(HYG_ie1()); })) MK();
}

void HX3::clickSampleBottle() {
  if (!hit("GKP_SY")) return;
  const auto dipForRinse = [&] {
    // The racked pipette disappears as the dipped one appears, so that just one is in view.
    hide(Wexo_HYG2);
    show(kRinsePortion);
    aim({.target = find(kRinsePortion), .distance = 5.9f, .pitch = 15});
    setHint(hint::kDrawRinsePortion);
  };
  const auto dipForSample = [&] {
    enable<Animator>(kFirstPortion);
    // The hint already asks for the bulb, but the bulb is not shown until a second later, in
    // HYG_RYP_Zhuan2_ie().
    setHint(hint::kDrawSample);
    run(HYG_RYP_Zhuan2_ie());
  };
  // The second step is tried only if the first did not run; when neither hint is current, the
  // click is just a closer look.
  if (!at(hint::kDipForRinse, dipForRinse) && !at(hint::kDipForSample, dipForSample)) MK();
}

// A bulb can be hit only while its pipette is shown, and only once.
void HX3::clickSampleBulbs() {
  if (!hit("XSQ_HYG_RYP_Zhuan2") && !hit("XSQ_HYG_RYP_Zhuan3")) return;
  enable<Animator>(clicked());
  disable<BoxCollider>(clicked());
  run(hit("XSQ_HYG_RYP_Zhuan2") ? XSQ_HYG_RYP_Zhuan_ie2() : XSQ_HYG_RYP_Zhuan_ie3());
}

void HX3::clickEmptyFlask() {
  if (hit("GKP") && !at(hint::kDeliverSample, [&] { run(GKP_HYG_ie()); })) MK();
}

// Not in branches: several beads may be on their way at once.
void HX3::clickBead() {
  if (!hit("BLQ")) return;
  if (hintIs(hint::kAddBeads)) {
    aim({.target = find("ZM/ZM_V3")});
    hide(clicked());
    // Takes the lowest number whose _D node still exists. BLQ_ie() destroys that node when the
    // bead lands, so once BLQ1_D is gone the next click gets BLQ2_D.
    for (int number = 1; number <= kBeads; ++number) {
      Node* falling = tryFind("ZM/BLQH/" + bead(number, "_D"));
      if (!falling) continue;
      show(*falling);
      break;
    }
    run(BLQ_ie());
  }
  if (hintIs(hint::kAddBeadsToBlank) && !tryFind("BLQ4_D")) {
    hide(clicked());
    show("ZM/BLQH/BLQ4_D");
    run(BLQ_ie22());
  }
}

Routine HX3::HYG_ie1() {
  enable<Animator>(clicked());
  co_await seconds(1);
  setHint(hint::kWashPipette);
}

Routine HX3::XSQ_HYG_RYP_Zhuan_ie3() {
  co_await fillPipette(kRinsePortion, XSQ_HYG_RYP_Zhuan_ie_float2);
  hide("ZM/HYG_RYP_Zhuan3/XSQ_HYG_RYP_Zhuan3");
  co_await seconds(1);
  disable<Animator>(handOf(kRinsePortion));
  setHint(hint::kRinsePipetteWithSample);
}

Routine HX3::HYG_RYP_Zhuan2_ie() {
  co_await seconds(1);
  show("ZM/HYG_RYP_Zhuan2/XSQ_HYG_RYP_Zhuan2");
  aim({.target = find("ZM/HYG_RYP_Zhuan2/XinHYG_YMA")});
}

Routine HX3::XSQ_HYG_RYP_Zhuan_ie2() {
  // The rinse portion was drawn with the same level, so it must return to 0.49 or the fill would
  // start from where that draw ended.
  XSQ_HYG_RYP_Zhuan_ie_float2 = 0.49f;
  hide(kRinsePortion);
  co_await fillPipette(kFirstPortion, XSQ_HYG_RYP_Zhuan_ie_float2);
  hide("ZM/HYG_RYP_Zhuan2/XSQ_HYG_RYP_Zhuan2");
  co_await seconds(1);
  co_await setToMark(kFirstPortion, "XSQ_HYG_RYP_Zhuan2", 0.005f, 0.05f);
  setHint(hint::kDeliverSample);
}

Routine HX3::GKP_HYG_ie() {
  const std::string hand = handOf(kFirstPortion);
  setHint(hint::kFirstSamplePortion);
  // Set here and not in deliverSecondPortion(), so that the second portion raises the liquid
  // further from where the first left it.
  GKP_001_float = 0.5f;
  GKP1_ie_float = -0.52f;
  enable<Animator>("GKP");
  co_await seconds(0.5f);
  enable<Animator>(kFirstPortion);
  setBool(kFirstPortion, "yes", true);
  co_await seconds(0.5f);
  enable<Animator>(hand);
  show(hand);
  show("ZM/HYG_RYP_Zhuan2/XLG_LSM_Guan22 (1)");
  setBool(hand, "yes", true);
  co_await seconds(0.5f);
  hide("ZM/HYG_RYP_Zhuan2/SZ_TaiQi");
  co_await runOutIntoFlask(kFirstPortion, 50);
  co_await seconds(0.5f);
  hide(kFirstPortion);
  co_await deliverSecondPortion();
  // Waits for both portions; the washing hint must not appear while the second pipette is still
  // running out.
  finishDelivery(hint::kWashUsedPipette);
}

Routine HX3::deliverSecondPortion() {
  constexpr char kBulb[] = "ZM/HYG_RYP_Zhuan4/XSQ_HYG_RYP_Zhuan24";
  constexpr char kLiquid[] = "ZM/HYG_RYP_Zhuan4/XinHYG_YMA";
  const std::string hand = handOf(kSecondPortion);
  float& level = XSQ_HYG_RYP_Zhuan_ie_float2;
  show(kSecondPortion);
  enable<Animator>(kSecondPortion);
  co_await seconds(1);
  setHint(hint::kSecondSamplePortion);
  show(kBulb);
  enable<Animator>(kBulb);
  disable<BoxCollider>(kBulb);
  level = 0.49f;
  co_await fillPipette(kSecondPortion, level);
  // Ten steps of 0.005 let the level sink by 0.05 after the fill, which matches the setting to the
  // mark done for the first portion.
  co_await levelLoop({level, 0.005f, kLiquid}, 10, 0.05f);
  hide(kBulb);
  disable<Animator>(hand);
  co_await seconds(0.5f);
  setBool(kSecondPortion, "yes", true);
  enable<Animator>(hand);
  co_await seconds(1);
  setBool(hand, "yes", true);
  co_await seconds(1.5f);
  // Fifty steps lower the flask's value by 0.25 and raise the pipette's by 1.1, so the flask fills
  // while the pipette empties, in about half a second.
  co_await levelLoop({GKP_001_float, -0.005f, "GKP/对象001"}, {level, 0.022f, kLiquid}, 50, 0.01f);
}

Routine HX3::BLQ_ie() {
  co_await seconds(1.5f);
  // The first number without a _GKP node found is the bead that lands now. With BLQ1_GKP in the
  // flask, BLQ2_GKP is shown and BLQ2_D destroyed. Number 3 completes the set and moves the hint
  // on.
  for (int number = 1; number <= kBeads; ++number) {
    if (tryFind(bead(number, "_GKP"))) continue;
    show("ZM/GKP_ZM_1/" + bead(number, "_GKP"));
    find("ZM/BLQH/" + bead(number, "_D")).destroy();
    if (number == kBeads) setHint(hint::kWashGraduatedPipette);
    break;
  }
}

}  // namespace waterlab::hx
