/*
 * Sets up two indicators, each with a bottle and droppers whose clips carry the liquid over a
 * flask and tint what is in it. Phenolphthalein has a bottle that stays shelved and a hidden one
 * for use, whose dropper and drops have separate animators. The mixed indicator passes from one
 * dropper model to the next: a clean one dips, one in the bottle draws and adds, and another is
 * rinsed at the sink and returned to the beaker. The flasks, the taps and the node "DDG" are
 * looked up by name, so they must exist before `indicators` is called.
 */
#include "scenes/hx/hx0/stations.h"
#include "scenes/labware/bottles.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/flows.h"
#include "scenes/labware/sink.h"
#include "scenes/motion/motion.h"
#include "scenes/motion/staging.h"
#include "titration_hx/common/drops.h"

namespace waterlab::scenes::hx0 {
namespace {

const Reagent kPhenolphthaleinReagent{"酚酞\n指示剂"};
const Reagent kMixedReagent{"甲基红\n次甲基蓝", rgb(0x7a2f8f), kAmberGlass};
constexpr Vec3 kInBottle{0, kDropperBottleHeight, 0};
// Raises a dropper by its full length and 0.1 more, so that its tip is out of the bottle before it
// moves sideways.
constexpr Vec3 kOverBottle{0, kDropperBottleHeight + kDropperLength + 0.1f, 0};

Place overMouthOf(Node& flask) { return Place(flask.child("Mouth")).above(0.15f).withIts("Tip"); }

void phenolphthalein(const TitrationBench& bench) {
  Node& shelved = bench.root.addChild("DFZSJ_F", kPhenolphthalein);
  Node& bottle = dropperBottle(shelved, {"DFZSJ"}, kPhenolphthaleinReagent);
  Node& resting = dropper(bottle, {"Dropper", kInBottle});
  clickable(bottle);
  whenSwitchedOn(shelved, "Draw", 1)
      .alongside(resting)
      .take()
      .alongside(resting.child("Teat"))
      .squeeze()
      .relax();

  Node& inUse = dropperBottle(bench.desk, {"DFZSJ_F2", kPhenolphthalein}, kPhenolphthaleinReagent).hide();
  framed(inUse, {-0.4f, 1.3f, 0});
  Node& carried = dropper(inUse, {"DFZSJ22", kInBottle}, "");
  Node& teat = dropperTeat(carried, "Teat");
  pourInto(carried);
  Node& flask = bench.desk.child("GKP_ZM_1");
  // The dropper waits over the flask from 2.8 to 4.6 s. This clip releases no drops; they belong
  // to "Drip" below and fall into the flask only if that runs during the wait.
  whenSwitchedOn(carried, "Add", 7)
      .take()
      .moveTo(kOverBottle)
      .by(1.2f)
      .carryTo(overMouthOf(flask), 0.4f)
      .by(2.8f)
      .until(4.6f)
      .carryTo(kOverBottle, 0.4f)
      .by(6)
      .goHome()
      .letGo();
  idleAnimator(inUse);  // Switched on when the dropper is already back.

  // Sits exactly at the dropper's tip and moves with it, but is a node of its own, so that
  // dripping can be switched apart from the carrying.
  Node& tip = carried.addChild("DFZSJJT2", carried.child("Tip").local.position);
  for (const char* name : {"DDG_ShuiDi111", "DDG_ShuiDi222"}) fallingDrop(tip, {name}).add<hx::DDG_ShuiDi>();
  // The teat is fully squeezed at 0.4 s and the pink starts at 0.5 s, so the colour follows the
  // drop.
  whenSwitchedOn(tip, "Drip", 2)
      .until(0.5f)
      .wait()
      .tinting(flask.child("Liquid"), kWater, kPink)
      .alongside(teat)
      .squeeze()
      .by(0.4f)
      .until(1)
      .relax();
}

// The mixed indicator has a stopper, and a dropper of its own that stands in a beaker.
void mixedIndicator(const TitrationBench& bench) {
  // Turned towards the middle of the bench, from where it is mostly seen, so that its long label can be read.
  Node& bottle = clickable(dropperBottle(bench.root, {"LSM", kMixedIndicator, turn(20, kUp)}, kMixedReagent),
                           {{-0.4f, 0, -0.4f}, {0.4f, 1, 0.4f}});
  framed(bottle, {-0.6f, 1.35f, -0.3f});
  idleAnimator(bottle);  // The bottle stays where it is; only its stopper moves.
  Node& stopper = groundStopper(bottle, {"LSM_G", kInBottle}, kAmberGlass);
  // The same 0.75 appears in the "Out" clip, where the stopper lies upside down at the height of
  // its scaled head; change both together.
  stopper.local.scale = Vec3{0.75f};
  whenSwitchedOn(stopper, "Out", 1)
      .lift(0.3f)
      .by(0.3f)
      .carryTo(Place(-0.3f, kStopperHead * 0.75f, -0.65f).leaning(180), 0.5f);
  clip(stopper, "In", 1).when("yes").carryTo(Place(kInBottle).above(0.3f).upright(), 0.5f).by(0.7f).goHome();

  Node& holder = beaker(bench.root, {"DropperBeaker", kMixedIndicator + Vec3{0.75f, 0, 0.05f}});
  holder.local.scale = Vec3{0.7f};
  // The clean dropper, its hidden double and the washed one on its return all use this place, so
  // they can be exchanged unnoticed.
  const Place inHolder = Place(holder, {-0.1f, 0.03f, 0}).leaning(-22).withIts("Tip");
  Node& clean = put(clickable(dropper(bench.root, {"JTDG_CS2"})), inHolder);
  // Ends at kInBottle, where the hidden "JTDG_CS2_LSM" already stands, so that it can take over
  // without a jump.
  whenSwitchedOn(clean, "Dip", 3.4f)
      .take()
      .lift(0.9f)
      .carryTo(Place(bottle, kOverBottle).upright(), 0.3f)
      .moveTo({bottle, kInBottle});
  put(dropper(bench.desk, {"JTDG_CS333"}), inHolder).hide();

  Node& dipped = dropper(bottle, {"JTDG_CS2_LSM", kInBottle}, "").hide();
  handOn(dipped).local.position.y = -0.12f;  // Low enough to leave the teat in sight.
  Node& drawn = pourInto(dipped, {.color = kMixedReagent.color, .fill = 0});
  Node& teat = clickable(dropperTeat(dipped, "Sphere002"), {{-0.35f, 0, -0.45f}, {0.35f, 0.6f, 0.35f}});
  // The filling belongs to the relaxing, so the liquid rises as the teat is let go and not while
  // it is pressed.
  whenSwitchedOn(teat, "Draw", 0.9f).squeeze().relax().filling(drawn);
  Node& flask = bench.root.child("GKP_DDJ");
  // Draining and tinting share the last second, from 2 to 3 s. The colour in `then` is set only
  // after that, so drops falling before the end keep the old one.
  whenSwitchedOn(dipped, "Add", 3)
      .moveTo(kOverBottle)
      .by(0.6f)
      .carryTo(overMouthOf(flask), 0.3f)
      .by(1.8f)
      .until(2)
      .wait()
      .draining(drawn)
      .tinting(flask.child("GKPYMYM2"), kWater, kPaleYellow)
      // From now on the acid turns the solution purple, not pink.
      .then([&flask] { flask.child("DS2").get<OwnColor>().color = kPalePurple; });
  // A second teat in the same dropper: once shown, it rests for 1.5 s and is then squeezed until
  // 2.4 s.
  whenShown(dropperTeat(dipped, "Sphere003").hide(), 2.4f).until(1.5f).squeeze();
  drip(bench.root.child("DDG"), "shudi__JTDG",
       {.sources = {dipped.child("Tip")}, .downTo = 0.3f, .color = kMixedReagent.color});

  Node& washed = dropper(bench.sink, {"JTDG_CS3"}).hide();
  framed(washed, {0, 0, 0});
  Node& rinseWater = pourInto(washed);
  Node& tapWater = stream(bench.sink, "DropperTapWater",
                          {.sources = {bench.taps.child("shuiNo_Di/Spout")}, .downTo = kSinkFloor});
  // The tap runs from 0.7 to 2 s while the dropper fills; shaking empties it by 3.6 s, and it goes
  // back to the beaker after 4 s. The teat's track counts from the start of the clip again, so its
  // two squeezes fall between 0.8 and 3.6 s, during the filling and the shaking.
  whenShown(washed, 5)
      .from(Place::poseOf(dipped))
      .take()
      .carryTo(Place(kLowSpout).above(-1.2f).leaning(-40).withIts("Tip"), 1)
      .by(0.7f)
      .show(tapWater)
      .until(2)
      .filling(rinseWater)
      .hide(tapWater)
      .shake(3, {0, 0.1f, 0})
      .by(3.6f)
      .draining(rinseWater)
      .until(4)
      .carryTo(inHolder, 3.5f)
      .alongside(washed.child("Teat"))
      .until(0.8f)
      .squeeze()
      .relax()
      .squeeze()
      .relax()
      .by(3.6f);
  drip(bench.root.child("DDG"), "shudi__SC", {.sources = {washed.child("Tip")}, .downTo = kSinkFloor});
}

}  // namespace

void indicators(const TitrationBench& bench) {
  phenolphthalein(bench);
  mixedIndicator(bench);
}

}  // namespace waterlab::scenes::hx0
