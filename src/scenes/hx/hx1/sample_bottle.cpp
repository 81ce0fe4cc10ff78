#include "engine/physics/collider.h"
#include "scenes/hx/common/iodometry.h"
#include "scenes/hx/hx1/stations.h"
#include "scenes/labware/flows.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes::hx1 {
namespace {

constexpr Color kMilky = rgb(0xf3f1e6, 1), kTan = rgb(0xc79548, 1), kSediment = rgb(0x94621a, 1);
constexpr Color kClearedWater = rgb(0xc9d6cf, 0.5f);
constexpr Vec3 kInNeck{0, kOxygenBottleHeight, 0};
constexpr Bounds kBottleBox{{-0.45f, 0, -0.45f}, {0.45f, kOxygenBottleHeight + 0.1f, 0.45f}};

// The animator of `owner` lays the stopper down in the state `out`, and puts it back while "yes" is set.
void opens(Node& owner, Node& stopper, const std::string& out) {
  startsOff<BoxCollider>(clickable(stopper, {{-0.4f, -0.5f, -0.4f}, {0.4f, 0.3f, 0.4f}}));
  const Place clear = Place(kInNeck).above(0.35f).upright();
  whenSwitchedOn(owner, out, 0.6f)
      .when("yes", false, "In")
      .alongside(stopper)
      .moveTo(clear)
      .by(0.2f)
      .carryTo(Place(-0.85f, kStopperHead, -0.35f).leaning(180), 0.4f);
  clip(owner, "In", 0.5f).when("yes").alongside(stopper).carryTo(clear, 0.4f).by(0.35f).goHome();
}

// Lifts the stoppered bottle, turns it over `times` times and puts it down by `end`.
Motion& invert(Motion& motion, int times, float end) {
  const Place held = Place(kBottle).above(1.7f).withIts("Grip");
  motion.take().moveTo(held.upright());
  for (int i = 0; i < times; ++i) motion.moveTo(held.leaning(165)).moveTo(held.upright());
  return motion.goHome().by(end).letGo();
}

Node& onDesk(const TitrationBench& bench, const std::string& name) {
  // Seen with the tap, and with a pipette that stands in it.
  Node& holder = framed(bench.desk.addChild(name, kBottle), {-1.3f, 1.9f, 0}).hide();
  addGrip(holder, kOxygenBottleHeight / 2, 0.37f);
  return holder;
}

// While the two fixing reagents are added.
void beingFixed(const TitrationBench& bench) {
  Node& holder = onDesk(bench, "SY_RYP");
  Node& bottle = clickable(oxygenBottle(holder, {"ZM_RYP"}), kBottleBox);
  Node& water = pourInto(bottle);
  opens(holder, groundStopper(holder.addChild("Sphere001 1 (1)"), {"ZM_RYP_G", kInNeck}), "Out");
  whenShown(holder, 1.2f)
      .from(Place::poseOf(bench.root.child("CSQ/CSQ3/Line002")))
      .take()
      .goHome(1.2f)
      .letGo();

  // Shown when the iodide goes in: white manganese hydroxide appears, and the oxygen turns it brown.
  Node& flocs = bubbles(holder, {"Flocs", kUp * 0.9f}, 0.27f, -0.8f).hide();
  Material& falling = flocs.get<MeshRenderer>().material;
  falling.driftRate = 0.2f;
  whenShown(flocs, 7)
      .until(1.6f)
      .tinting(water, kWater, kWater)
      .tinting(flocs, {Vec3(kMilky), 0}, {Vec3(kMilky), 0})
      .until(2.8f)
      .tinting(water, kWater, kMilky)
      .tinting(flocs, {Vec3(kMilky), 0}, kMilky)
      .until(3.6f)
      .wait()
      .tinting(water, kMilky, kTan)
      .tinting(flocs, kMilky, kSediment);
}

// From the first inverting on.
void fixed(const TitrationBench& bench) {
  Node& holder = onDesk(bench, "RYP_Zhuan");
  Node& bottle = framed(clickable(oxygenBottle(holder, {"RYP_Zhuan_RYP"}), kBottleBox), {-1.3f, 1.9f, 0});
  Node& stopper = groundStopper(holder, {"RYP_Zhuan_G", kInNeck});
  opens(stopper, stopper, "RYP_Zhuan_G");
  holder.addChild("XLG_F");  // Opening the acid hides an object of this name, and stops if there is none.

  Node& solution = pourInto(bottle, {.color = kTan});
  Node& precipitate = pourInto(bottle, {.name = "Precipitate", .color = kSediment});
  Material& flocs = bubbles(precipitate, {"Flocs", kUp * 0.55f}, 0.29f, -0.5f).get<MeshRenderer>().material;
  flocs.color = kSediment;
  flocs.driftRate = 0.06f;
  unseenLiquid(holder, "YM2 (2)");

  Motion fix = clip(holder, "Fix", 9).byDefault();
  invert(fix, 4, 4)
      .wait()
      .draining(precipitate, 1, 0.42f)
      .meanwhile([&material = solution.get<MeshRenderer>().material](float progress) {
        material.color = blend(kTan, kClearedWater, 2 * progress);
      });
  // The camera is still aimed at the hidden model, and so can be drawn near to watch the precipitate.
  fix.alongside(bench.desk.child("SY_RYP")).shift({1.3f, -1.7f, 3.2f}).by(1.5f);
  Motion dissolve = clip(holder, "Dissolve", 2.45f).when("no");
  invert(dissolve, 2, 2.45f)
      .alongside(bottle)
      .until(2)
      .draining(precipitate, 0.42f, 1)
      .tinting(precipitate, kSediment, {Vec3(kSediment), 0})
      .tinting(solution, kClearedWater, kIodineBrown)
      .hide(precipitate);
}

}  // namespace

void sampleBottle(const TitrationBench& bench) {
  beingFixed(bench);
  fixed(bench);
}

}  // namespace waterlab::scenes::hx1
