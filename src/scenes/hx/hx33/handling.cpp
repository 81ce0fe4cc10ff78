/*
 * Holds the pieces that several stations share: flasks with beads or digest in them, stretches of
 * motion, the rack's captioned board and small helpers for stoppers and pipettes. The motion
 * helpers take a motion whose trigger and length the caller has chosen, append their steps and
 * return it, so that more steps can follow.
 */
#include "engine/text/print.h"
#include "scenes/hx/hx33/stations.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/solids.h"
#include "scenes/labware/stove.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes::hx33 {

// Beads 1, 2 and 3 lie at 125, 250 and 375 (that is, 15) degrees, which leaves gaps of 125, 125
// and 110: slightly uneven, but never overlapping.
Vec3 beadInFlask(int number) { return turn(125 * float(number), kUp) * Vec3{0.17f, 0.02f + kBeadRadius, 0}; }

Node& flaskWithBeads(Node& parent, const Spot& spot) {
  // The flask starts hidden, so a caller that wants it on the bench from the beginning must show
  // it, as blankStation does.
  Node& flask = conicalFlask(parent, spot).hide();
  for (int number = 1; number <= 3; ++number) glassBead(flask, {"Bead", beadInFlask(number)});
  return flask;
}

Node& flaskOfDigest(Node& parent, const Spot& spot, const std::string& liquid) {
  Node& flask = flaskWithBeads(parent, spot);
  pourInto(flask, {.name = liquid, .color = kPurple, .height = kDigestDepth});
  return flask;
}

Node& receivesPermanganate(Node& flask, float before, float after) {
  Node& liquid = pourInto(flask, {.name = "对象001"}).hide();
  Material& material = liquid.get<MeshRenderer>().material;
  // The value runs from `before` to `after` while the surface rises from the sample's depth to the
  // digest's. At a fill of 0.5 the colour aimed at below is midway between water and purple.
  material.level = {before, after, kSampleDepth, kDigestDepth};
  material.setFill(0);
  whileShown(liquid, [&material] {
    // Each update covers a tenth of the remaining difference, so the colour trails the level
    // softly; after ten updates about 35% is left.
    material.color = blend(material.color, blend(kWater, kPurple, material.fill()), 0.1f);
  });
  return liquid;
}

// The caller adds take() beforehand, and the hand keeps its hold at the end, whereas the next two
// motions take and let go themselves.
Motion fromRackInto(Motion motion, Node& vessel) {
  return motion.shift({0, 0.15f, -0.7f}).carryTo(overMouth(vessel), 0.4f).moveTo(dippedInto(vessel));
}

Motion fromSinkToRack(Motion motion, const TitrationBench& bench, Vec3 inRack) {
  return motion.from(waitingAtSink(bench))
      .take()
      .carryTo(inRack + Vec3{0, 0.15f, -0.7f}, 1.6f)
      .by(1)
      .moveTo(inRack)
      .letGo();
}

Place frontOfStand() { return Place(kStand + Vec3{0.4f, 1.9f, -1.7f}).upright(); }

Motion ontoStove(Motion motion) {
  return motion.take()
      .carryTo(frontOfStand(), 1.2f)
      .carryTo(kStove + kUp * (kStoveTop + kGauzeThickness), 0.5f)
      .letGo();
}

void rackBoard(Node& rack, std::initializer_list<const char*> captions) {
  constexpr float kHalfWidth = 0.78f, kFront = 0.35f;
  drawSolid(rack, Shape()
                      .paint(matt(0x4d7188))
                      .box({-kHalfWidth, 0.1f, kFront}, {kHalfWidth, 4.15f, kFront + 0.06f}, 0.02f)
                      .mesh());
  Print print;
  print.ink = rgb(0xffffff);
  const float width = 2 * kHalfWidth / float(captions.size());
  // Starting half a column outside the board lets each step land on a column's middle: two
  // captions are 0.78 wide, and x goes from -1.17 to -0.39 and then 0.39.
  float x = -kHalfWidth - width / 2;
  for (const char* caption : captions) print.text(caption, {x += width, 3.84f}, 0.21f);
  drawPrint(rack.addChild("Captions", kForward * (kFront - 0.01f)), print.flat());
}

std::function<void()> setsStopper(Node& stopper, const char* closesOn, bool closed) {
  // The function keeps the pointer `closesOn`, not a copy of its text, so pass a literal or a
  // string that outlives the function.
  return [&stopper, closesOn, closed] { stopper.get<Animator>().setBool(closesOn, closed); };
}

Node& heldAtSink(Node& pipette, const TitrationBench& bench) {
  handOn(pipette);
  return put(pipette, waitingAtSink(bench)).hide();
}

}  // namespace waterlab::scenes::hx33
