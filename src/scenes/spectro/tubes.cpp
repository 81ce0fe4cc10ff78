// The eight tubes in their rack, and the two bottles from which they are filled.
#include "scenes/labware/comparison_tubes.h"
#include "scenes/labware/flows.h"
#include "scenes/labware/sink.h"
#include "scenes/spectro/stations.h"

namespace waterlab::scenes::photometry {
namespace {

constexpr Vec3 kFillingPlace{3.05f, 0.25f, -1.3f};
// Nearer the student than the taps, so that neither hand meets the low one.
constexpr Vec3 kInSink = kSink + Vec3{0.45f, 0.3f, -1};
// High enough that the stopper of a tube turned over stays above the rack.
constexpr Vec3 kShakingPlace{0.8f, 2.6f, -1.4f};
constexpr float kOutOfRack = 1.1f;    // The bottom then clears the rack's bar,
constexpr float kBeforeRack = 0.75f;  // and this far to the front the tube clears its neighbours.

Quat facingSinkView() { return turn(-90, kUp); }

// The little that is pipetted into an empty tube takes up much of the offset's range, but not of the tube.
float surfaceHeight(float offset) {
  constexpr float kAtMark = -0.45f;
  const float share = offset / kAtMark;
  return share > 1 ? kTubeMark + 0.06f * (share - 1)
                   : kTubeMark * (0.15f * share + 0.85f * std::pow(share, 4.f));
}

void tubeClips(Node& tube, int number) {
  const spectro::TubeClips names = spectro::clipsOfTube(number);
  // A tube leaves the row and comes back to it straight to and from the front, as a hand does, so that it
  // never sweeps through the tubes beside it.
  const Vec3 overRack = tube.local.position + kUp * kOutOfRack,
             beforeRack = overRack - kForward * kBeforeRack;
  const auto takeOut = [&](const std::string& name, float length) {
    return clip(tube, name, length).take(Side::Left).moveTo(overRack).by(0.5f).moveTo(beforeRack).by(0.8f);
  };
  const auto putBack = [&](Motion motion, float length) {
    motion.carryTo(Place(beforeRack).upright(), 0.4f)
        .by(length - 0.9f)
        .moveTo(overRack)
        .by(length - 0.5f)
        .goHome()
        .letGo();
  };
  const bool getsSample = number > 6;
  takeOut(names.lift, 2.3f).carryTo(kFillingPlace, 0.5f);
  if (getsSample) {
    clip(tube, "ToSink", 2.8f)
        .carryTo(Place(kInSink + kUp * 1.3f).turned(facingSinkView()), 3)
        .by(2.2f)
        .moveTo(kInSink);
    putBack(clip(tube, names.putBack, 3.1f).until(0.5f).lift(1.6f).by(1), 3.1f);
  } else {
    putBack(clip(tube, names.putBack, 2.3f).until(0.4f), 2.3f);
  }

  Motion shake = takeOut(names.shake, 4.3f).carryTo(kShakingPlace, 0.2f).by(1.3f);
  for (int i = 0; i < 2; ++i)
    shake.moveTo(Place(kShakingPlace + Vec3{-0.7f, 1.5f, 0}).leaning(-130))
        .moveTo(Place(kShakingPlace).upright());
  putBack(clip(tube, names.putBackShaken, 2), 2);

  const Place lip(kCuvettePlace + Vec3{-0.04f, kCuvetteHeight + 0.4f, 0});
  const Place pouring = lip.leaning(-84).withIts("Lip"),
              waiting = lip.above(1.2f).leaning(-35).withIts("Lip");
  takeOut(names.toCuvette, 4).carryTo(waiting, 0.5f).by(2.6f).moveTo(pouring);
  clip(tube, "BiSeGuanYao", 2.1f).moveTo(waiting.above(0.5f)).by(0.4f).until(1.6f).moveTo(pouring);
  putBack(clip(tube, names.toRack, 3).moveTo(waiting).by(0.9f), 3);
}

void oneTube(const Stage& stage, int number) {
  Node& tube =
      comparisonTube(stage.equipment, {"比色管" + std::to_string(number), kRack + rackPlace(number)}, number);
  clickable(tube, {{-0.29f, 0, -0.25f}, {0.29f, kTubeHeight, 0.25f}});
  Node& liquid = pourInto(
      tube, {.name = "Cylinder001", .color = rgb(0xcfe6f2, 0.5f), .emptyAt = 0, .fullAt = -1, .fill = 0});
  auto& state = tube.add<spectro::BiSeGuan>(stage.rules);
  state.Cylinder001 = liquid.get<MeshRenderer>();
  for (spectro::Solution solution : spectro::kSolutions)
    state.amounts[solution].target = float(stage.assay.volume(solution, number));
  glidingSurface(liquid, [&state](float) { return surfaceHeight(state.level()); });
  stage.rules.GBBiXueGuan[number - 1] = state;
  stage.rules.ChuShiHua.emplace_back(
      removableCap(stage, tube, "Line011", spectro::GaiZi::kOnTube, {0, 0, -0.85f}));
  tubeClips(tube, number);
}

void waterBottle(const Stage& stage) {
  spectro::Controller& rules = stage.rules;
  Node& bottle = clickable(washBottle(stage.equipment, {"纯水", kWaterBottle}),
                           {{-0.45f, 0, -0.45f}, {0.5f, 1.9f, 0.45f}});
  bottle.add<spectro::Came>(rules, stage.overview.view);
  auto& state = bottle.add<spectro::ChunShui>(rules);
  rules.GBChunShui = state;
  rules.TrageToZZ = stage.bench.addChild("WaterView", {1.4f, 1.85f, -0.2f});

  const auto bring = [&](const char* name, float length, Vec3 nozzle, float lean, float heading) {
    clip(bottle, name, length)
        .take()
        .lift(0.5f)
        .by(0.5f)
        .carryTo(Place(nozzle).turned(turn(heading, kUp) * turn(lean, kForward)).withIts("Tip"), 0.4f);
  };
  bring("ChunShui", 2.3f, kFillingPlace + kUp * (kTubeHeight + 0.08f), 15, 0);
  // Over the cuvette it is turned so that its body leans back, clear of the waste beaker in front.
  bring("ChunShui3", 2.6f, kCuvettePlace + kUp * (kCuvetteHeight + 0.45f), 42, -20);
  for (const char* name : {"ChunShui1", "ChunShui4"})
    clip(bottle, name, 2.4f).shift({0.15f, 0.3f, 0}).by(0.4f).goHome(0.5f).letGo();

  Node& jet =
      stream(stage.equipment, "Jet", {.sources = {bottle.child("Tip")}, .downTo = 0.26f, .radius = 0.032f});
  whileShown(bottle, [&jet, &state, &rules] {
    const bool tubeFull = std::any_of(rules.GBBiXueGuan.begin(), rules.GBBiXueGuan.end(),
                                      [](auto& tube) { return tube->CaoZuo && tube->ChunShuiMan; });
    jet.setActive(state.isDown && state.JiaShui && !(rules.BuShu == spectro::Step::Water && tubeFull));
  });
}

// The sample is poured over the sink, which the camera sees from the right.
void sampleBottle(const Stage& stage) {
  spectro::Controller& rules = stage.rules;
  Node& bottle = clickable(reagentBottle(stage.preparing, {"水样", kSampleBottle}, {"水样"}));
  bottle.add<spectro::Came>(rules, stage.overview.view);
  auto& state = bottle.add<spectro::ShuiYang>(rules);
  rules.GBShuiYang = state;
  rules.TrageToSC = stage.bench.addChild("SinkView", kSink + Vec3{-1.6f, 1.9f, -0.2f});

  // A hand that turns with the bottle, and so leaves its label in view.
  Node& grip = bottle.child("Grip");
  drawSolid(grip.addChild("Hand").hide(), handMesh(HandPose::Holding, grip.get<Grip>().radius));
  const Place besideTube = Place(kInSink + Vec3{0, 1, 1.3f}).turned(facingSinkView());
  const Place pouring = Place(kInSink + kUp * (kTubeHeight + 0.15f))
                            .turned(facingSinkView() * turn(82, kForward))
                            .withIts("Lip");
  const auto takeTubeAlong = [&rules] {
    for (const auto& tube : rules.GBBiXueGuan)
      if (tube->CaoZuo) spectro::play(tube->node(), "ToSink");
  };
  clip(bottle, "shuiyang", 5.3f)
      .then(takeTubeAlong)
      .take()
      .lift(1.8f)
      .by(0.9f)
      .carryTo(besideTube, 1)
      .by(3.8f)
      .moveTo(pouring);
  clip(bottle, "shuiyang2", 4.8f)
      .moveTo(besideTube)
      .by(0.6f)
      .until(1.4f)
      .then([&overview = stage.overview] { overview.apply(); })
      .carryTo(Place(kSampleBottle + kUp * 1.8f).upright(), 1)
      .by(4)
      .goHome()
      .letGo();

  Node& flow = stream(stage.preparing, "Flow",
                      {.sources = {bottle.child("Lip")}, .downTo = kInSink.y + 0.05f, .radius = 0.04f});
  whileShown(bottle, [&flow, &state] { flow.setActive(state.isDown); });
}

}  // namespace

void tubeStation(const Stage& stage) {
  Node& rack =
      clickableLater(tubeRack(stage.equipment, {"试管架子", kRack}), {kRackBounds.min, {2.5f, 1.8f, 0.4f}});
  rack.add<spectro::TongYong>(stage.rules);
  stage.rules.GBBiSeGuanJiaZi = rack;
  for (int number = 1; number <= spectro::kTubes; ++number) oneTube(stage, number);
  waterBottle(stage);
  sampleBottle(stage);
}

}  // namespace waterlab::scenes::photometry
