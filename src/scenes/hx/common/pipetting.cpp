/*
 * Builds the hands, suction bulbs and streams that go with a pipette, and the places where one is
 * held in or over a vessel. The hands are made by one helper that gives them a single mesh child,
 * and the clips swap that mesh to change the pose. A bulb's clip moves only the bulb and its
 * rubber, not the liquid; `runsOut` in turn watches the level of a liquid and shows its stream
 * while that falls.
 */
#include "scenes/hx/common/pipetting.h"

#include "scenes/labware/flows.h"
#include "scenes/labware/pipettes.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes {
namespace {

constexpr float kStemRadius = 0.048f;
// Puts the point at kCappedTop in the hand's space level with the pipette's top.
constexpr Vec3 kHandAtTop{0, kPipetteTop - kCappedTop, 0};

Node& hand(Node& holder, const std::string& name, Vec3 at, HandPose pose) {
  Node& hand = holder.addChild(name, at);
  drawSolid(hand.addChild("male_hand_high_l"), handMesh(pose, kStemRadius));
  return hand;
}

// The returned callback keeps a reference to the renderer of the hand, so the hand must outlive
// the clip that runs it.
std::function<void()> poses(Node& hand, HandPose pose) {
  return [&skin = hand.child("male_hand_high_l").get<MeshRenderer>(), pose] {
    skin.mesh = handMesh(pose, kStemRadius);
  };
}

}  // namespace

Node& pipetteHand(Node& holder, const std::string& name) {
  Node& right = hand(holder, name, kHandAtTop - kUp * 0.55f, HandPose::Holding);
  // The hand starts 0.55 below the top and arrives after 0.3 s; only then does the finger close.
  whenSwitchedOn(right, "Close", 0.5f)
      .when("yes", false, "Open")
      .moveTo(kHandAtTop)
      .by(0.3f)
      .then(poses(right, HandPose::Capping));
  clip(right, "Open", 0.1f).when("yes").from(kHandAtTop).then(poses(right, HandPose::FingerLifted));
  return right;
}

Node& cappingHand(Node& holder, const std::string& name) {
  Node& right = hand(holder, name, kHandAtTop, HandPose::Capping);
  clip(right, "Open", 0.3f).byDefault().until(0.25f).then(poses(right, HandPose::FingerLifted));
  return right;
}

Node& liftedFinger(Node& holder, const std::string& name) {
  return hand(holder, name, kHandAtTop, HandPose::FingerLifted).hide();
}

Node& bulbOn(Node& pipette, const std::string& name, float squeeze, float draw) {
  Node& bulb = clickable(suctionBulb(pipette, {name, kUp * kPipetteTop}));
  handOn(bulb, Side::Left);
  drawsLiquid(bulb, squeeze, draw);
  return bulb;
}

Node& runsOut(Node& pipette, Node& liquid, float downTo) {
  constexpr int kFramesBetweenSteps = 5;  // The slowest routines lower a level every 0.05 s.
  const Material& material = liquid.get<MeshRenderer>().material;
  Node& running = stream(
      pipette.scene().root(), "RunningOut",
      {.sources = {pipette.child("Tip")}, .downTo = downTo, .color = material.color, .radius = 0.018f});
  whileShown(liquid, [&running, &material, last = 0.f, frames = 0]() mutable {
    // `std::exchange` stores the present fill and returns the previous one, so a falling level
    // gives a positive number. From 0.50 to 0.49 the fall is 0.01 and `frames` becomes 5; if the
    // level then rests, the stream stays on for four more calls and goes out on the fifth.
    const float fall = std::exchange(last, material.fill()) - material.fill();
    frames = fall > 0 && fall < 0.3f ? kFramesBetweenSteps : frames - 1;  // A jump is a new portion.
    running.setActive(frames > 0);
    running.get<MeshRenderer>().material.color = material.color;
  });
  // The callback above runs only while the liquid is shown, so it can't put the stream out once
  // the liquid is hidden.
  onHidden(liquid, [&running] { running.hide(); });
  return running;
}

Node& rackedPipette(const TitrationBench& bench, Vec3 at) {
  Node& rack = pipetteRack(bench.root, {"jiazione", at});
  clickable(transferPipette(rack, {"HYG", kUp * kRackedHeight}));
  transferPipette(rack, {"HYG_RYP", kUp * kRackedHeight}).hide();
  return rack;
}

Place waitingAtSink(const TitrationBench& bench) { return Place(bench.sink, {0.75f, 2.3f, 0.3f}).upright(); }

Place dippedInto(Node& vessel) { return Place(vessel).above(0.25f).upright().withIts("Tip"); }

Place inNeckOf(Node& vessel) { return Place(vessel.child("Mouth")).above(-0.4f).upright().withIts("Tip"); }

Place overMouth(Node& vessel) { return Place(vessel.child("Mouth")).above(0.2f).upright().withIts("Tip"); }

void drawsLiquid(Node& bulb, float squeeze, float draw) {
  // With `squeeze` 1 and `draw` 1.85 the clip lasts 3.25 s: the rubber is pressed by 0.5 s, held
  // until 1 s and relaxed by 2.85 s, and the bulb is moved aside in the last 0.4 s.
  whenSwitchedOn(bulb, "Draw", squeeze + draw + 0.4f)
      .fromHome()
      .lift(0.15f)
      .goHome()
      .by(squeeze)
      .until(squeeze + draw)
      .shift({-0.8f, 0.25f, 0})
      .alongside(bulb.child("Rubber"))
      .squeeze()
      .by(squeeze / 2)
      .until(squeeze)
      .relax()
      .by(squeeze + draw);
}

Node& pipetteWithBulb(Node& parent, const std::string& name, const std::string& bulb, Color liquid) {
  // The routines draw to -0.62 and let down to about -0.55, which is the mark.
  Node& pipette = framed(transferPipette(parent, {name}), kUp * 0.5f).hide();
  pourInto(pipette, {.name = "XinHYG_YMA",
                     .color = liquid,
                     .height = kPipetteMark + 0.13f,
                     .emptyAt = 0.49f,
                     .fullAt = -0.62f,
                     .fill = 0});
  pipetteHand(pipette.addChild("XLG_LSM_Guan22 (1)"), "Shou_Guan_ST22");
  liftedFinger(pipette, "SZ_TaiQi");
  bulbOn(pipette, bulb, 1, 1.85f);
  return pipette;
}

}  // namespace waterlab::scenes
