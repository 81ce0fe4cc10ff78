#include "scenes/hx/hx33/stations.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/pipettes.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes::hx33 {
namespace {

void twoPortions(const TitrationBench& bench, Node& water, Node& flask) {
  Node& rack = bench.root.child("lab2/jiazione");
  fromRackInto(whenShown(transferPipette(rack, {"HYG_Xin", kUp * kRackedHeight}).hide(), 1.9f).take(), water);

  // Its view is kept until the pipette is washed, and so takes in the taps on the left.
  Node& pipette =
      framed(put(transferPipette(bench.desk, {"HYG_RYP_Zhuan6"}), dippedInto(water)), {-1.6f, 0.2f, 0})
          .hide();
  runsOut(pipette, pourInto(pipette, {.name = "XinHYG_YMA", .emptyAt = 0.49f, .fullAt = -0.53f, .fill = 0}));
  Node& hand = pipetteHand(pipette.addChild("XLG_LiuSuan"), "Shou_Guan_ST_LiuSuan");
  bulbOn(pipette, "XSQ_HYG_RYP_Zhuan6", 1, 0.85f);

  // That hand stays at the top for the second draw; this one leaves room for the bulb.
  Node& lowered = standsIn(pipetteHand(pipette, "LoweredHand").hide(), hand);
  whileShown(lowered, [&lowered, &hand] { lowered.setActive(hand.get<Animator>().getBool("yes")); });

  carryPipette(whenSwitchedOn(pipette, "Deliver", 1.9f).when("yes", false, "Return"), water, flask);
  carryPipette(clip(pipette, "Return", 1.9f).when("yes"), flask, water)
      .moveTo(dippedInto(water))
      .show(lowered);
}

}  // namespace

void blankStation(const TitrationBench& bench) {
  Node& flask = idleAnimator(clickable(flaskWithBeads(bench.root, {"ZXP", kBlankFlask}).show()));
  pourInto(flask, {.name = "GKPYMYM", .height = kSampleDepth, .emptyAt = 0.5f, .fullAt = 0.143f, .fill = 0})
      .hide();
  receivesPermanganate(flask, 0.1235f, 0.0395f);

  Node& water = beaker(bench.root, {"PureWater", kPureWater, turn(-50, kUp)});
  pourInto(water, {.height = 0.76f});
  stickLabel(water.addChild("Label", {0, 0, 0}, turn(60, kUp)), "纯水", 0.36f, 0.42f, {0.5f, 0.32f});
  twoPortions(bench, water, flask);

  // The routine that washes the blank's graduated pipette also tidies a station that this bench lacks.
  Node& absent = bench.root.addChild("KI_F").addChild("XLG_KI").hide();
  for (const char* part : {"XSQ_Dian_KI", "XSQ_Dian_KI2", "XSQ_KI_YM2", "Shou_Guan_ST_KI"})
    absent.addChild(part);
}

}  // namespace waterlab::scenes::hx33
