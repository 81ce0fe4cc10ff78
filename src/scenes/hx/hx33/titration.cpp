#include "engine/physics/collider.h"
#include "scenes/hx/common/iodometry.h"
#include "scenes/hx/common/titrating.h"
#include "scenes/hx/hx33/stations.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/flows.h"
#include "scenes/motion/staging.h"
#include "titration_hx/common/drops.h"
#include "titration_hx/hx33/hx3.h"

namespace waterlab::scenes::hx33 {
namespace {

constexpr Color kColourless = rgb(0xb4d8ea, 0.45f);

// One of the liquids that replace each other in a titrated flask. It goes from `color` to `afterFiveDrops` as
// `drops` are counted.
struct Stage {
  const char* liquid;
  Color color;
  const int* drops = nullptr;
  Color afterFiveDrops{0};
};

void solutions(Node& flask, std::initializer_list<Stage> stages) {
  const auto seen = std::make_shared<Color>(stages.begin()->color);
  for (const Stage& stage : stages) {
    Node& liquid =
        catchDrops(pourInto(flask, {.name = stage.liquid, .color = stage.color, .height = kDigestDepth}))
            .hide();
    whileShown(liquid, [seen, stage, &material = liquid.get<MeshRenderer>().material] {
      const Color now =
          stage.drops ? blend(stage.color, stage.afterFiveDrops, float(*stage.drops) / 5) : stage.color;
      material.color = *seen = blend(*seen, now, 0.06f);
    });
  }
}

Color fadedBlue() { return blend(kStarchBlue, kColourless, 0.6f); }

// It is active from the start, unseen and out of the way of clicks, until the logic switches its renderer on.
void sample(const TitrationBench& bench, const hx::HX3& controller) {
  Node& flask = startsOff<MeshRenderer>(flaskWithBeads(bench.root, {"GKP_DDG_HX3", kCooledFlask}).show());
  flask.add<MeshCollider>(flask.get<MeshRenderer>().mesh);
  flask.layer = kIgnoreRaysLayer;
  flask.veils = 1;
  solutions(flask, {{"GKPYMYM2", kIodineBrown, &controller.DDBox_int, kStrawYellow},
                    {"GKPYMYM3", kStarchBlue, &controller.DDBox_int, fadedBlue()},
                    {"GKPYMYM66", kColourless}});
  onShown(flask.child("GKPYMYM2"), [&flask] { flask.veils = 0; });
  titratedFlaskMotions(flask, kStand);
  startsOff<Animator>(flask);

  Node& setAside = flaskWithBeads(bench.desk, {"GKP_DDG_HX4", beforeStand(kStand)});
  pourInto(setAside, {.color = kColourless, .height = kDigestDepth});
  whenShown(setAside, 1.5f).take().carryTo(kFlask, 2.6f).letGo();
}

// One bool takes it from place to place.
void blank(const TitrationBench& bench, const hx::HX3& controller) {
  Node& flask = flaskWithBeads(bench.desk, {"ZXP2", kBlankFlask});
  solutions(flask, {{"GKPYMYM2", kPurple, &controller.DDBox_int2, blend(kIodineBrown, kStrawYellow, 0.5f)},
                    {"GKPYMYM3", kStrawYellow},
                    {"GKPYMYM5", kStarchBlue, &controller.DDBox_int3, fadedBlue()},
                    {"GKPYMYM4", kColourless}});
  flask.child("GKPYMYM2").show();

  clip(flask, "Mix", 2).byDefault().take().swirl(3, kFlaskHeight).letGo();
  ontoStove(clip(flask, "ToStove", 1.6f).when("yes", true, "Mix"));
  clip(flask, "ToBurette", 1.95f)
      .when("yes", false, "ToStove")
      .take()
      .carryTo(frontOfStand(), 0.4f)
      .moveTo(beforeStand(kStand) + kUp * kTileTop)
      .moveTo(underBurette(kStand));
  swirlsUnderBurette(flask, kStand).when("yes", true, "ToBurette").after("Back");
  slidesForward(flask, kStand).when("yes", false, "Swirl");
  slidesBack(flask, kStand).when("yes", true, "Forward");
  clip(flask, "Done", 0.5f).moveTo(Place(underBurette(kStand)).upright()).letGo();
  onShown(flask.child("GKPYMYM4"), [&flask] { flask.get<Animator>().play("Done"); });
}

// At an end point the camera is sent to the scale. Its view point waits before the flask until the blue has
// been seen to go, and only then rises to the reading.
void lingersOnEndPoint(Node& colourless, Node& view, float standBack) {
  const Vec3 beforeFlask{0, 1 - kClampedTipHeight, -standBack};
  whenShown(colourless, 3).alongside(view).from(beforeFlask).until(2).moveTo(view.local.position);
}

void burettes(const TitrationBench& bench) {
  Node& stand = titrationStand(bench, kStand);
  preparedAlkalineBurette(bench, stand, kStartReading);
  clickable(stopperedBottle(bench.root, {"LDLSN_F", kThiosulfateBottle}, kThiosulfate));

  // The same burette once it is clamped again.
  Node& mounted = clampedAlkalineBurette(stand, "SuanDDG_F_JZ", kStartReading).hide();
  mounted.child("Line16/DDGJSYM").show();
  framed(mounted.child("SuanDDG_F_V3"), {0.1f, -0.2f, -0.7f});  // With the flask before the stand in view.
  finalReading(mounted, 2, 6, kSampleReading);
  finalReading(mounted, 3, 4, kBlankReading);
  finalReading(mounted, 4, 7, kSampleReading - 0.25f);
  finalReading(mounted, 5, 8, kSampleReading - 0.2f);
  lingersOnEndPoint(bench.root.child("GKP_DDG_HX3/GKPYMYM66"), mounted.child("SuanDDG_F_V3_6"), 3.2f);
  lingersOnEndPoint(bench.desk.child("ZXP2/GKPYMYM4"), mounted.child("SuanDDG_F_V3_4"), 2.2f);
  // Any of the four may be shown at the sample's pale yellow; the blank's is its own only at the very end.
  float& level = mounted.child("Line16/DDGJSYM3").get<MeshRenderer>().material.level.fullHeight;
  level = buretteHeight(kSampleReading - 0.15f);
  onShown(bench.desk.child("ZXP2/GKPYMYM4"), [&level] { level = buretteHeight(kBlankReading); });
  fallingDrop(stand, {"DDG_ShuiDi66", kUp * (kClampedTipHeight - 0.02f)}).add<hx::DDG_ShuiDi>();
}

}  // namespace

void titrationStation(const TitrationBench& bench, const hx::HX3& controller) {
  sample(bench, controller);
  blank(bench, controller);
  burettes(bench);
  starchIndicator(bench, kStarch, beforeStand(kStand));

  // Both flasks, washed and back in their places.
  conicalFlask(bench.desk, {"GKP_JS", kFlask}).hide();
  conicalFlask(bench.desk, {"GKP_JS2", kBlankFlask}).hide();
}

}  // namespace waterlab::scenes::hx33
