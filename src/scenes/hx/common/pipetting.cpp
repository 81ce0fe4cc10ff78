#include "scenes/hx/common/pipetting.h"

#include "scenes/labware/pipettes.h"

namespace waterlab::scenes {
namespace {

constexpr float kStemRadius = 0.048f;
constexpr Vec3 kHandAtTop{0, kPipetteTop - kCappedTop, 0};

// Its animator slides it up to close the pipette with the index finger, which lifts on "yes".
void rightHand(Node& holder) {
  Node& hand = holder.addChild("Shou_Guan_ST22", kHandAtTop - kUp * 0.55f);
  MeshRenderer& skin = drawSolid(hand.addChild("male_hand_high_l"), handMesh(HandPose::Holding, kStemRadius));
  const auto poses = [&skin](HandPose pose) {
    return [&skin, pose] { skin.mesh = handMesh(pose, kStemRadius); };
  };
  whenSwitchedOn(hand, "Close", 0.5f).moveTo(kHandAtTop).by(0.3f).then(poses(HandPose::Capping));
  clip(hand, "Open", 0.1f).when("yes").from(kHandAtTop).then(poses(HandPose::FingerLifted));
}

}  // namespace

Node& rackedPipette(const TitrationBench& bench, Vec3 at) {
  Node& rack = pipetteRack(bench.root, {"jiazione", at});
  clickable(transferPipette(rack, {"HYG", kUp * kRackedHeight}));
  transferPipette(rack, {"HYG_RYP", kUp * kRackedHeight}).hide();
  return rack;
}

Place waitingAtSink(const TitrationBench& bench) { return Place(bench.sink, {0.75f, 2.3f, 0.3f}).upright(); }

Place dippedInto(Node& vessel) { return Place(vessel).above(0.25f).upright().withIts("Tip"); }

Place inNeckOf(Node& vessel) { return Place(vessel.child("Mouth")).above(-0.4f).upright().withIts("Tip"); }

void drawsLiquid(Node& bulb, float squeeze, float draw) {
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
  rightHand(pipette.addChild("XLG_LSM_Guan22 (1)"));
  drawSolid(pipette.addChild("SZ_TaiQi", kHandAtTop).hide(), handMesh(HandPose::FingerLifted, kStemRadius));

  Node& rubber = clickable(suctionBulb(pipette, {bulb, kUp * kPipetteTop}));
  handOn(rubber, Side::Left);
  drawsLiquid(rubber, 1, 1.85f);
  return pipette;
}

}  // namespace waterlab::scenes
