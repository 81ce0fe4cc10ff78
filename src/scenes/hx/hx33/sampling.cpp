#include "scenes/hx/common/sink_displays.h"
#include "scenes/hx/hx33/stations.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/pipettes.h"
#include "scenes/labware/solids.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes::hx33 {
namespace {

// The routines close the sample bottle through this stopper's animator.
void sampleStopper(const TitrationBench& bench, Node& firstPipette) {
  Node& stopper = liftableStopper(bench.desk.addChild("RYP_Zhuan", kSampleBottle), "RYP_Zhuan_G");
  onShown(firstPipette, [&stopper] { stopper.get<Animator>().setEnabled(true); });
}

void threePortions(const TitrationBench& bench, Node& rack, Node& bottle, Node& flask) {
  Node& rinse = put(pipetteWithBulb(bench.desk, "HYG_RYP_Zhuan3", "XSQ_HYG_RYP_Zhuan3"), dippedInto(bottle));
  framed(rinse, {-1.3f, 0.5f, 0});  // Its view takes in the sink, where the rinse runs out next.
  fromRackInto(whenShown(rinse, 1.3f).from(rack.child("HYG_RYP")), bottle);
  sampleStopper(bench, rinse);

  Node& first = put(pipetteWithBulb(bench.desk, "HYG_RYP_Zhuan2", "XSQ_HYG_RYP_Zhuan2"), overMouth(bottle));
  first.child("XSQ_HYG_RYP_Zhuan2").hide();
  // Its view is wide enough for the taps that come next.
  Node& sample = framed(first.child("XinHYG_YMA"), {-0.8f, -0.6f, 3});
  runsOut(first, sample);
  whenShown(first, 0.8f).from(waitingAtSink(bench)).carryTo(overMouth(bottle));
  whenSwitchedOn(first, "Dip", 0.9f).until(0.1f).moveTo(dippedInto(bottle));
  // This delivery covers only half of the offsets that the draw did.
  carryPipette(clip(first, "Deliver", 0.95f).when("yes"), bottle, flask).then([&sample] {
    sample.get<MeshRenderer>().material.level.emptyOffset = -0.02f;
  });

  Node& second = put(pipetteWithBulb(bench.desk, "HYG_RYP_Zhuan4", "XSQ_HYG_RYP_Zhuan24"), inNeckOf(flask));
  second.child("XSQ_HYG_RYP_Zhuan24").hide();
  runsOut(second, second.child("XinHYG_YMA"));
  carryPipette(whenSwitchedOn(second, "Return", 1), flask, bottle).moveTo(dippedInto(bottle));
  carryPipette(clip(second, "Deliver", 2).when("yes"), bottle, flask);
}

}  // namespace

void samplingStation(const TitrationBench& bench) {
  Node& water =
      clickable(washBottle(bench.root, {"JiShui", kWashBottle}), {{-0.5f, 0, -0.45f}, {0.5f, 2, 0.45f}});
  water.addChild("Cylinder002", {1.2f, 1.6f, 0});  // A view point.
  Node& rack = rackedPipette(bench, kTransferRack);
  rack.setParent(bench.root.addChild("lab2"));
  rackBoard(rack, {"移液管"});
  pipetteWashing(bench, rack, water);

  Node& bottle = clickable(reagentBottle(bench.root, {"GKP_SY", kSampleBottle}, {"水样"}));
  Node& flask = idleAnimator(clickable(conicalFlask(bench.root, {"GKP", kFlask})));
  pourInto(flask, {.name = "对象001", .height = kSampleDepth, .emptyAt = 0.5f, .fullAt = 0, .fill = 0})
      .hide();
  threePortions(bench, rack, bottle, flask);

  // The same flask once it holds the sample.
  Node& filled = clickable(conicalFlask(bench.desk, {"GKP_ZM_1", kFlask})).hide();
  pourInto(filled, {.height = kSampleDepth});
  filled.addChild("GKP_ZM_1_V3", {-1.9f, 2.5f, -0.9f});  // Between it and the taps, which come next.
  for (int number = 1; number <= 3; ++number)
    glassBead(filled, {"BLQ" + std::to_string(number) + "_GKP", beadInFlask(number)}).hide();
}

}  // namespace waterlab::scenes::hx33
