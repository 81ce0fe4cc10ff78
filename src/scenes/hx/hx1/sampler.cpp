/*
 * Stages the taking of the water sample: a bottle is fetched from the bench, rinsed at the hose,
 * shaken and emptied into the sink, then filled to overflowing and stoppered. Each stage has its
 * own nodes under the sampler and its own copy of the bottle. The copies share one resting place
 * beside the hose, so that one can take over from another without a jump. Motions start when a
 * node is shown, an animator is switched on or a clip is played. Fetching must be built before
 * filling, which looks up its stopper.
 */
#include "scenes/labware/sampler.h"
#include "engine/physics/collider.h"
#include "scenes/hx/hx1/stations.h"
#include "scenes/labware/bottles.h"
#include "scenes/labware/flows.h"
#include "scenes/labware/sink.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes::hx1 {
namespace {

// The sampler faces the way the sink does, and its hose hangs over the basin. In its space the bottle is
// held beside the hose, under it, or round it.
constexpr Vec3 kBesideHose{2.6f, 0.9f, 1.2f};
// A bottle's origin is its base, so here the hose ends 0.1 above the bottom of the glass.
constexpr Vec3 kRoundHose = kHoseEnd - kUp * 0.1f;
// The mouth is 0.05 below the end of the hose, which leaves room to slide the bottle in sideways.
constexpr Vec3 kUnderHose = kHoseEnd - kUp * (kOxygenBottleHeight + 0.05f);
constexpr Vec3 kStopperPlace{1.5f, kStopperHead, 0.2f};
constexpr float kRinseDepth = 0.4f;

// The camera is to see sampler and bottle, and from nearer than its preset says.
Node& seenWithBottle(Node& target) { return framed(target, {-2.7f, 1.35f, 0.1f}); }

Node& heldBottle(Node& parent, const std::string& name) {
  Node& bottle = oxygenBottle(parent, {name, kBesideHose});
  handOn(bottle);
  return bottle;
}

// Goes in from the side, below the hose, and then straight up, since a direct path would take the
// glass through the hose. The last move has no end time: the caller sets one, as rinsing does with
// 2.7 s, or lets it last to the end of the clip.
Motion& ontoHose(Motion& motion, Node& bottle) {
  return motion.alongside(bottle)
      .moveTo(kUnderHose + kRight * 0.4f)
      .by(1)
      .moveTo(kUnderHose)
      .by(1.4f)
      .moveTo(kRoundHose);
}

Node& laidDownStopper(Node& parent, const std::string& name) {
  return groundStopper(parent, {name, kStopperPlace, turn(180, kForward)});
}

void fetching(Node& sampler, Node& benchBottle) {
  Node& clamps = seenWithBottle(sampler.addChild("CSQ1")).addChild("CSQ_G");
  for (const char* name : {"jiazi1", "jiazi3"})
    startsOff<BoxCollider>(
        clickable(hoseClamp(clamps, {name, kHoseClampPlace}), {Vec3{-0.45f}, Vec3{0.45f}}));
  // Both clamps sit in the same place, so one of them has to be hidden.
  clamps.child("jiazi3").hide();

  Node& bottle = heldBottle(sampler, "DY_RYP").hide();
  Node& stopper = laidDownStopper(sampler, "LaidDown").hide();
  // The copy starts exactly where the bottle on the bench stands, so the change of models does not
  // show.
  whenShown(bottle, 1.2f).from(Place::poseOf(benchBottle)).carryTo(Place(kBesideHose).upright(), 1);
  onShown(bottle, [&stopper] { stopper.show(); });
}

void rinsing(Node& sampler) {
  Node& view = seenWithBottle(sampler.addChild("CSQ2")).hide();
  Node& closed = hoseClamp(view, {"Closed", kHoseClampPlace});
  Node& open = hoseClamp(view, {"RYPS", kHoseClampPlace}, true).hide();
  open.add<BoxCollider>(Bounds{Vec3{-0.2f}, Vec3{0.2f}}).setEnabled(false);
  Node& bottle = startsOff<BoxCollider>(
      clickable(heldBottle(view, "Line002"), {{-0.5f, -0.1f, -0.5f}, {0.5f, 1.45f, 0.5f}}));
  pourInto(bottle, {.name = "YM2", .height = kRinseDepth, .emptyAt = 0, .fullAt = -2, .fill = 0}).hide();
  for (const char* name : {"YM1", "YM3"}) unseenLiquid(bottle, name);

  Motion begin = clip(view, "Take 001", 3.4f).byDefault();
  // The clamp opens at 2.7 s, when the hose is inside the bottle, and closes as the clip ends at
  // 3.4 s.
  ontoHose(begin, bottle).by(2.7f).hide(closed).show(open).wait().hide(open).show(closed);
  // Shuts the clamp before the bottle moves, then takes the way in backwards.
  clip(view, "Take 002", 2)
      .alongside(bottle)
      .hide(open)
      .show(closed)
      .moveTo(kUnderHose)
      .moveTo(kUnderHose + kRight * 0.4f)
      .by(1.3f)
      .moveTo(kBesideHose);
}

void pouringAway(Node& sampler) {
  Node& view = sampler.addChild("RYPDH").hide();
  // One glass is shaken and another is tipped; the second carries all else.
  Node& shaken = view.addChild("Line002", kBesideHose);
  Node& tipped = heldBottle(shaken, "DS_RYP");
  // The parent is already beside the hose, and heldBottle has applied the same offset again.
  // Without this reset the bottle would be at twice the distance.
  tipped.local.position = {0, 0, 0};
  // The outer node draws the mesh of the inner one, whose own renderer starts off, so the glass is
  // not drawn twice in one place.
  drawGlass(shaken, startsOff<MeshRenderer>(tipped).get<MeshRenderer>().mesh);
  standsIn(pourInto(tipped, {.name = "Rest", .height = kRinseDepth}).hide(),
           pourInto(tipped, {.name = "YM2", .height = kRinseDepth}));
  for (const char* name : {"对象006", "Cylinder012"}) unseenLiquid(tipped, name);

  whenShown(view, 3.4f).alongside(shaken).swirl(3, 0.9f, 16).shake(3, kUp * 0.2f).swirl(3, 0.9f, 16);
  Node& rest = tipped.child("Rest");
  // The poses place the lip and not the base. The bottle thus tips to 95 and then 120 degrees
  // while its lip, from which the stream runs, sinks by only 0.2.
  whenSwitchedOn(tipped, "Pour", 1.5f)
      .show(rest)
      .moveTo(Place(-0.5f, 0.3f, -0.1f).leaning(95).withIts("Lip"))
      .by(0.5f)
      .moveTo(Place(-0.5f, 0.1f, -0.1f).leaning(120).withIts("Lip"))
      .by(0.8f)
      .draining(rest)
      .goHome();
  stream(view, "penshui", {.sources = {tipped.child("Lip")}, .downTo = kSinkFloor, .radius = 0.05f});
}

Node& filling(Node& sampler) {
  Node& view = sampler.addChild("CSQ3").hide();
  pourInto(samplerBarrel(view, {"Barrel"}));
  hoseClamp(view, {"对象005", kHoseClampPlace}, true);
  hoseClamp(view, {"guanjia2", kHoseClampPlace}).hide();

  Node& held = view.addChild("Line002", kBesideHose);
  Node& bottle = oxygenBottle(held, {"YinShen_CSQ3"});
  startsOff<BoxCollider>(clickable(bottle, {{-0.5f, -0.1f, -0.5f}, {0.5f, 1.45f, 0.5f}}));
  handOn(bottle);
  unseenLiquid(held, "YM1");
  Node& water = pourInto(bottle, {.name = "YM2", .height = kOxygenBottleHeight - 0.02f, .fill = 0}).hide();
  // The bottle has no offset within its holder, so the water still fits the glass. From here on
  // the holder must be moved and not the bottle, or the water would stay behind.
  water.setParent(held);
  // This level comes as a texture scale, which falls from 52 and passes 0 when the bottle is full.
  whileShown(water, [&material = water.get<MeshRenderer>().material] {
    // A scale of 52 gives a fill of 0, 26 gives 0.5 and 0 gives 1. Below 0 the fill exceeds 1:
    // -5.2 gives 1.1.
    material.setFill(1 - material.textureScale.y / 52);
  });
  Node& overflow = view.addChild("penshui2").hide();
  for (float x : {-0.38f, -0.1f, 0.25f}) {
    // Only x = -0.38 lies below -0.3, so that stream starts high on the side, at 0.95. The other
    // two start near the base, at 0.02.
    Node& edge = bottle.addChild("Edge", {x, x < -0.3f ? 0.95f : 0.02f, x < -0.3f ? 0 : -0.3f});
    // Shown at once within the hidden group, so that showing or hiding the group switches the
    // streams and the film together.
    stream(overflow, "Overflow", {.sources = {edge}, .downTo = kSinkFloor, .radius = 0.028f}).show();
  }
  // The film has the bottle's shape but does not follow it: it fits only while the bottle is round
  // the hose.
  overflow.addChild("Film", kRoundHose)
      .add<MeshRenderer>(bottle.get<MeshRenderer>().mesh,
                         Material{.shading = Shading::Stream, .color = {Vec3(kWater), 0.25f}});

  Motion insert = clip(view, "Insert", 2.8f).byDefault();
  ontoHose(insert, held);
  clip(view, "Withdraw", 3)
      .when("yes")
      .alongside(held)
      .moveTo(kUnderHose)
      .by(1.7f)
      .moveTo(kUnderHose + kRight * 0.4f)
      .by(2.1f)
      .moveTo(kBesideHose);
  // This is the neck of a bottle at rest beside the hose, so the stopper meets it only after the
  // withdrawal has ended there. The last 0.4 is straight down, from 0.7 s on.
  const Place inNeck = Place(kBesideHose).above(kOxygenBottleHeight).upright();
  whenSwitchedOn(laidDownStopper(view, "Sphere001 1"), "In", 1)
      .carryTo(inNeck.above(0.4f), 0.8f)
      .by(0.7f)
      .moveTo(inNeck);
  // This stage has a stopper of its own in the same place as the one laid down when the bottle was
  // fetched, and the two should not be seen together.
  standsIn(view, sampler.child("LaidDown"));
  return held;
}

}  // namespace

void samplerStation(const TitrationBench& bench) {
  Node& benchBottle = framed(oxygenBottle(bench.root, {"RYP", kBottle}), {-1, 2.4f, 0});
  groundStopper(benchBottle, {"Stopper", kUp * kOxygenBottleHeight});
  clickable(benchBottle);

  Node& sampler = bench.root.addChild("CSQ", kSampler, bench.sink.local.rotation);
  Node& barrel = seenWithBottle(samplerBarrel(sampler, {"Cylinder002"}));
  clickable(barrel, {{-0.65f, 0.9f, -0.65f}, {0.6f, 4, 0.65f}});
  pourInto(barrel, {.name = "Cylinder003"});
  samplerFittings(barrel, {"Fittings"});
  sampler.addChild("CSQ_V3", kUp * 2.f);

  fetching(sampler, benchBottle);
  rinsing(sampler);
  pouringAway(sampler);
  Node& filled = filling(sampler);

  // The desk can be clicked only while the bottle is to go on it: a drag that begins there would otherwise
  // come between the clicks on the bottle and the sampler.
  Node& desk = bench.root.addChild("Box48");
  // Spans the whole bench but rises only 0.01 above its surface, so it hardly reaches into the
  // things that stand there.
  desk.add<BoxCollider>(
      Bounds{{BenchPlan().left, -0.2f, kBenchFront}, {BenchPlan().right, 0.01f, kBenchBack}});
  accompanies(desk, filled);

  // Once it has been used, the sampler is put out of the way behind the sink.
  whenShown(sampler.child("CSQ3").addChild("JiaGuan").hide(), 1.6f)
      .alongside(sampler)
      .carryTo({-6.2f, 0, 5.6f}, 1);
}

}  // namespace waterlab::scenes::hx1
