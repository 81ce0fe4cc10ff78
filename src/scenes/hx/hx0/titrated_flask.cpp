/*
 * Provides the flask that is titrated under the burette and its double that is boiled on the
 * stove. The first holds several liquids, of which one starts visible, and its yellow one turns
 * purple while the burette drips. When the stove flask is shown, it starts from the pose of the
 * first and finally hands its own pose back.
 */
#include "scenes/hx/common/heating.h"
#include "scenes/hx/common/titrating.h"
#include "scenes/hx/hx0/stations.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/stove.h"
#include "scenes/motion/motion.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes::hx0 {
namespace {

Node& underBurette(const TitrationBench& bench) {
  Node& flask = conicalFlask(bench.root, {"GKP_DDJ", kFlask});
  // The names matter: turnsWhileDripping finds the yellow liquid as DS3.
  blendColors({pourInto(flask, {.name = "DS", .color = kPink}),
               pourInto(flask, {.name = "DS2", .color = kPink}).hide(),
               pourInto(flask, {.name = "GKPYMYM2"}).hide(),
               pourInto(flask, {.name = "DS3", .color = kPaleYellow}).hide()});
  titratedFlaskMotions(flask, kStand);
  return flask;
}

// The logic changes the colour only when the last titration is over; the student should see it come.
void turnsWhileDripping(Node& flask, Node& drip) {
  Node& yellow = flask.child("DS3");
  whileShown(drip, [&yellow] {
    Color& color = yellow.get<MeshRenderer>().material.color;
    // Each call closes only a part of the gap that is left, so the colour changes quickly at first
    // and then ever more slowly.
    if (yellow.shown()) color = blend(color, kPalePurple, 1.2f * kFrameTime);
  });
}

void onStove(const TitrationBench& bench, Node& titrated) {
  Node& heater = clickable(stove(bench.root, {"DCL", kStove}));
  Node& flask = conicalFlask(heater, {"GKP_DCL"}).hide();
  pourInto(flask, {.name = "BS", .color = kPalePurple});
  Node& bubbling = boiling(flask, 0.32f);
  Node& glow = heater.child("Glow");
  // The glow starts once the flask is down, at 1.2 s, and bubbles follow at 2.2 s. The pose is
  // copied back last, when the flask stands still on the plate. The knob runs on its own track,
  // turning on from 1 s and back from 9.5 s.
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
  Node& flask = underBurette(bench);
  turnsWhileDripping(flask, bench.root.child("DDG/DDG_GKP/shudi__DDG"));
  onStove(bench, flask);
  conicalFlask(bench.desk, {"GKP_SYWC", kFlask}).hide();  // Washed and back in its place.
}

}  // namespace waterlab::scenes::hx0
