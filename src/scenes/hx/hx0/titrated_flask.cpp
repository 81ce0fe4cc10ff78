#include "scenes/hx/common/heating.h"
#include "scenes/hx/hx0/stations.h"
#include "scenes/labware/burettes.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/stove.h"
#include "scenes/motion/motion.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes::hx0 {
namespace {

constexpr Vec3 kUnderBurette = {kStand.x, kTileTop, kStand.z};
constexpr Vec3 kBeforeStand = {kStand.x, 0, kStand.z - 1.35f};

// It slides in and out from the front, just under the burette's tip.
Node& underBurette(const TitrationBench& bench) {
  Node& flask = conicalFlask(bench.root, {"GKP_DDJ", kFlask});
  blendColors({pourInto(flask, {.name = "DS", .color = kPink}),
               pourInto(flask, {.name = "DS2", .color = kPink}).hide(),
               pourInto(flask, {.name = "GKPYMYM2"}).hide(),
               pourInto(flask, {.name = "DS3", .color = kPaleYellow}).hide()});

  const Place lifted = Place(kBeforeStand).above(kTileTop).upright();
  clip(flask, "GKP_DDJ", 1).byDefault().take().carryTo(lifted, 1.3f).by(0.7f).moveTo(kUnderBurette);
  clip(flask, "Forward", 1).when("yes3").moveTo(lifted).by(0.7f).moveTo(kBeforeStand).letGo();
  clip(flask, "Back", 1).when("yes4", true, "Forward").take().moveTo(lifted).by(0.3f).moveTo(kUnderBurette);
  clip(flask, "Swirl", 2)
      .looping()
      .after("GKP_DDJ", "yes2")
      .after("GKP_DDJ", "yes4")
      .after("Back", "no4")
      .from(Place(kUnderBurette).upright())
      .swirl(3, kFlaskHeight, 5);
  // Swirling stops wherever a titration ends; the flask then settles on the tile.
  whileShown(flask, [&flask] {
    const auto& animator = flask.get<Animator>();
    if (!animator.enabled() && animator.state() == "Swirl")
      flask.local = blend(flask.local, Pose{kUnderBurette}, 0.2f);
  });
  return flask;
}

void onStove(const TitrationBench& bench, Node& titrated) {
  Node& heater = clickable(stove(bench.root, {"DCL", kStove}));
  Node& flask = conicalFlask(heater, {"GKP_DCL"}).hide();
  pourInto(flask, {.name = "BS", .color = kPalePurple});
  Node& bubbling = boiling(flask, 0.32f);
  Node& glow = heater.child("Glow");
  whenShown(flask, 10)
      .from(Place::poseOf(titrated))
      .take()
      .shift({0, 0, -1.3f})
      .by(0.3f)
      .carryTo(Place(heater.child("Plate")).upright(), 1.5f)
      .by(1.2f)
      .letGo()
      .show(glow)
      .until(2.2f)
      .show(bubbling)
      .until(9.9f)
      .hide(glow)
      .hide(bubbling)
      .then([&titrated, &flask] { put(titrated, Place::poseOf(flask)); })
      .alongside(heater.child("Knob"))
      .until(1)
      .turnBy(-120, kForward)
      .by(1.4f)
      .until(9.5f)
      .goHome();
}

}  // namespace

void titratedFlask(const TitrationBench& bench) {
  onStove(bench, underBurette(bench));
  conicalFlask(bench.desk, {"GKP_SYWC", kFlask}).hide();  // Washed and back in its place.
}

}  // namespace waterlab::scenes::hx0
