/*
 * Sets up the pipetting of the sample into the flask, and the washing of the pipette afterwards.
 * What looks like one pipette is a chain of models, each shown for its own step: leaving the rack,
 * dipping, rinsing, delivering, emptying over the sink, washing and going back. A model starts
 * where the one before it stopped, so a change to a shared place such as dippedInto(bottle) or
 * waitingAtSink has to suit both sides of the handover. transferStation finds the sample bottle,
 * the rack and the wash bottle by path, so they must exist before it runs.
 */
#include "scenes/hx/common/dosing.h"
#include "scenes/hx/common/iodometry.h"
#include "scenes/hx/common/sink_displays.h"
#include "scenes/hx/hx1/stations.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/sink.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes::hx1 {
namespace {

void fromRack(const TitrationBench& bench, Node& bottle) {
  // After its wash the camera follows this pipette back, and the burette's clamp is next.
  Node& racked = framed(bench.root.child("jiazione/HYG"), {2.8f, 0.9f, -2.6f});
  for (const char* name : {"Line001", "Line002"}) unseenLiquid(racked, name);
  // "Out" ends here and the carried pipette below starts here, both under the same rack node, so
  // the change of model does not show.
  const Place beforeRack(0, kRackedHeight + 0.15f, -0.7f);
  whenSwitchedOn(racked, "Out", 0.9f).fromHome().take().moveTo(beforeRack);
  clip(racked, "Back", 1.3f)
      .when("yes")
      .from(waitingAtSink(bench))
      .take()
      .carryTo(beforeRack, 0.4f)
      .by(0.9f)
      .goHome()
      .letGo();

  Node& carried = put(bench.root.child("jiazione/HYG_RYP"), beforeRack);
  handOn(framed(carried, {1.8f, 0, -2}));  // Seen with the flask and the bottle.
  whenSwitchedOn(carried, "Dip", 1).carryTo(overMouth(bottle), 0.8f).by(0.7f).moveTo(dippedInto(bottle));
}

// Its washing begins at `pipette` and ends beside the tap.
Node& washedAtTap(const TitrationBench& bench, const std::string& name, Node& pipette) {
  Node& rest = bench.sink.addChild("RestingPlace");
  Node& washed = pipetteUnderTap(bench, transferPipette(bench.sink, {name}), rest, "");
  // The pose is read when the washed pipette appears, not while the scene is built, because
  // `pipette` may have been moved by its own clips in between.
  onShown(washed, [&rest, &pipette] { put(rest, Place::poseOf(pipette)); });
  whenShown(washed, 1).alongside(rest).wait().from(waitingAtSink(bench));
  return washed;
}

void atSink(const TitrationBench& bench, Node& rinse, Node& sample) {
  Node& basin = framed(bench.taps.child("ShuiCao"), kUp * 1.6f);
  const HeldTube poured(transferPipette(basin, {"HYG_Dao_ShuiCao"}).hide(), kIodineBrown);
  constexpr float kPortion = 0.3f;
  runsOut(poured.tube, poured.water, kSinkFloor);
  // Filling from 0.3 to 0.3 shows no change, but it puts the level back after an earlier run has
  // drained it.
  whenSwitchedOn(poured.tube, "Rinse", 2.2f)
      .from(Place::poseOf(rinse))
      .lift(1.3f)
      .filling(poured.water, kPortion, kPortion)
      .by(0.25f)
      .carryTo(poured.level())
      .by(0.8f)
      .roll(1)
      .moveTo(poured.draining())
      .by(1.6f)
      .wait()
      .draining(poured.water, kPortion);

  highTapWater(bench, bench.taps, "Gao_LiuShui");
  Node& racked = bench.root.child("jiazione/HYG");
  Node& unused = standsIn(washedAtTap(bench, "HYG_Xi", racked), racked);
  Node& used = washedAtTap(bench, "HYG_Xi2", sample);
  standsIn(used, racked);
  drainStream(bench.sink, "daoshui1", {poured.tube, unused, used});

  // The tap wash leaves its resting place at this same pose, and "Back" in fromRack starts from
  // it, so the pure-water rinse joins on to both.
  Node& start = put(bench.sink.addChild("RinseStart"), waitingAtSink(bench));
  Node& display = bench.sink.addChild("HYGShuiPingXi_F");
  pureWaterRinse(display, transferPipette(display, {"Pipette"}), start, bench.root.child("JiShui"), 4);
}

}  // namespace

void transferStation(const TitrationBench& bench) {
  Node& bottle = bench.desk.child("RYP_Zhuan/RYP_Zhuan_RYP");
  Node& flask = clickable(conicalFlask(bench.root, {"GKP", kFlask}));
  pourInto(flask, {.name = "对象001", .color = kIodineBrown, .emptyAt = 0.5f, .fullAt = 0, .fill = 0}).hide();
  flaskWashing(bench, flask, bench.root.child("JiShui"));
  fromRack(bench, bottle);

  // It is placed where "Dip" leaves the carried pipette, so that it can take over without a jump.
  Node& rinse = put(pipetteWithBulb(bench.desk, "HYG_RYP_Zhuan", "XSQ_HYG_RYP_Zhuan", kIodineBrown),
                    dippedInto(bottle));
  rinse.addChild("HYG_RYP_Zhuan_V3", {-1.9f, 0.3f, 0});
  standsIn(rinse, bench.root.child("jiazione/HYG"));

  Node& sample = pipetteWithBulb(bench.desk, "HYG_RYP_Zhuan2", "XSQ_HYG_RYP_Zhuan2", kIodineBrown);
  liftedFinger(sample, "SZ_TaiQi2");
  whenShown(sample, 0.5f).from(overMouth(bottle)).moveTo(dippedInto(bottle));
  Motion deliver = whenSwitchedOn(sample, "ToFlask", 1);
  carryPipette(deliver, bottle, flask);
  runsOut(sample, sample.child("XinHYG_YMA"));
  // What the pipette takes up is missing from the bottle.
  whenShown(sample.child("SZ_TaiQi"), 0.3f).wait().draining(bottle.child("Liquid"), 1, 0.62f);
  // This follows the pipettes above because the emptying starts from the pose of `rinse` and one
  // of the tap washes from that of `sample`.
  atSink(bench, rinse, sample);

  // The same flask, filled, until the burette is ready; and washed, at the end.
  pourInto(clickable(conicalFlask(bench.root.addChild("GKP_CS_2", kFlask), {"GKP_CS_2"})).hide(),
           {.color = kIodineBrown});
  // Three flasks now share the position kFlask. Two of them start hidden, and showing more than
  // one at a time would draw them through each other.
  conicalFlask(bench.desk, {"GKP_MX", kFlask}).hide();
}

}  // namespace waterlab::scenes::hx1
