#include "engine/physics/collider.h"
#include "scenes/hx/common/iodometry.h"
#include "scenes/hx/common/titrating.h"
#include "scenes/hx/hx1/stations.h"
#include "scenes/labware/burettes.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/flows.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes::hx1 {
namespace {

// In mL. With 50.00 mL of sample and 0.01000 mol/L thiosulfate they give 7.5 to 8.6 mg/L.
constexpr float kStartReading = 0.5f;
constexpr float kFinalReadings[] = {5.2f, 5.45f, 5.6f, 5.85f};

// The final reading is seen a little right of the middle, clear of the data form, which opens at the left.
constexpr Vec3 kReadingBesideForm{-0.06f, 0, 0};

constexpr Color kBrightBlue = rgb(0x1447e0, 0.9f);
constexpr Vec3 kOnTile = underBurette(kStand);

// Aimed at the beaker or the bead, the camera sees both and the flask, and stays put between presses.
constexpr Vec3 kBeadView = kStand + Vec3{-0.7f, 1.5f, -2.6f};

// The bead is pinched at every press, whatever comes of it.
struct Pinched : Component {
  void onMouseDown() override { node().get<Animator>().play("Pinch"); }
};

void bead(Node& burette, Node& beaker) {
  Node& bead = startsOff<BoxCollider>(burette.child("Cylinder101/DDBox"));
  framed(bead, kBeadView - bead.position()).add<Pinched>();
  Node& hand = burette.addChild("Pinching", kUp * (kValveHeight - 0.1f)).hide();
  drawSolid(hand, handMesh(HandPose::Holding, 0.06f, Side::Left));

  // Into the beaker each pinch sends a spurt, which takes some of the air in the tip with it.
  Node& air = burette.addChild("Air", kUp * 0.15f).hide();
  air.add<MeshRenderer>(Shape().ball({0, 0, 0}, {0.03f, 0.08f, 0.03f}, 9).mesh(),
                        Material{.shading = Shading::Particles});
  onShown(burette.child("Line16/DDGJSYM"), [&air] { air.show(); });
  Node& spurt =
      stream(burette.scene().root(), "Spurt",
             {.sources = {burette.child("SuanDDG/Tip")}, .downTo = kTileTop + 0.05f, .radius = 0.018f});
  clip(bead, "Pinch", 0.45f)
      .show(hand)
      .then([&air, &spurt, &beaker] {
        if (beaker.get<Animator>().getBool("nono")) return void(air.hide());
        air.local.scale *= 0.7f;
        spurt.show();
        Material& waste = beaker.child("Liquid").get<MeshRenderer>().material;
        waste.setFill(waste.fill() + 0.3f);
      })
      .squeeze()
      .relax()
      .hide(spurt)
      .hide(hand);
}

// For the last reading the burette is held upright before the eye.
void heldForReading(Node& burette, Node& clamp) {
  const auto clamps = [&clamp](bool closed) {
    return [&clamp, closed] { clamp.get<Animator>().setBool("yes", closed); };
  };
  clip(burette, "Read", 2.5f)
      .when("nono", true, "Clamp")
      .take()
      .then(clamps(false))
      .until(0.8f)
      .shift({0, 0.1f, -0.9f});
  clip(burette, "PutBack", 1.2f)
      .when("nono", false, "Read")
      .moveTo(kUp * kClampedTipHeight)
      .then(clamps(true))
      .letGo();
}

Node& wasteBeaker(const TitrationBench& bench) {
  Node& group = bench.root.addChild("烧杯0");
  Node& resting = clickable(beaker(group.addChild("烧杯2", kBeaker), {"烧杯"}));
  framed(resting, kBeadView - kBeaker);

  Node& moved = beaker(group, {"烧杯", kBeaker}).hide();
  pourInto(moved, {.height = 0.16f, .fill = 0});
  clip(moved, "Under", 1).byDefault().take().carryTo(kOnTile, 0.25f).letGo();
  clip(moved, "Away", 1.6f).when("nono").until(0.6f).take().goHome(0.25f).letGo();
  return moved;
}

void titratedFlask(Node& flask) {
  Node& solution = catchDrops(pourInto(flask, {.name = "GKPYMYM", .color = kIodineBrown})).hide();
  unseenLiquid(solution, "对象002");
  // The colour that the logic gives the starch is nearly black; this adds its hue.
  Node& hue = pourInto(flask, {.name = "Hue", .color = {Vec3(kBrightBlue), 0}, .fill = 0});
  hue.setParent(solution);
  pourInto(flask, {.name = "GKPYMYM2", .color = rgb(0xdcecf4, 0.45f), .height = 0.35f}).hide();

  // It is carried to the stand, swirled there, and slides out and in again for the starch.
  const Place onTile = Place(kOnTile).upright();
  clip(flask, "Rest", 0.1f).byDefault();
  clip(flask, "ToStand", 1.9f)
      .when("yes", true, "Rest")
      .take()
      .carryTo(liftedBeforeStand(kStand), 0.5f)
      .by(1.2f)
      .moveTo(onTile);
  swirlsUnderBurette(flask, kStand).after("ToStand", "yes2").after("Back", "no4");
  slidesForward(flask, kStand).when("yes3", true, "Swirl");
  slidesBack(flask, kStand)
      .when("yes4", true, "Forward")
      .alongside(solution)
      .wait()
      .tinting(solution, {1, 1, 0.7f, 1}, kStarchBlue)
      .filling(hue, 1, 1)
      .tinting(hue, {Vec3(kBrightBlue), 0}, kBrightBlue);
  clip(flask, "GKP110", 1).from(onTile).letGo();
}

// Each drop stands for a good deal of thiosulfate before the starch and for a little after it.
void progressWithEachDrop(Node& burette, Node& solution) {
  onHidden(burette.child("Cylinder101/DDG_ShuiDi"), [&burette, &solution] {
    if (!solution.shown()) return;
    Color& color = solution.get<MeshRenderer>().material.color;
    const bool blue = color.b > color.r;
    color = blend(color, blue ? rgb(0x8fa8f0, 0.6f) : kStrawYellow, blue ? 0.28f : 0.36f);
    solution.child("Hue").get<MeshRenderer>().material.color.a *= 0.65f;
    float& height = burette.child("Line16/DDGJSYM").get<MeshRenderer>().material.level.fullHeight;
    height -= buretteHeight(0) - buretteHeight(blue ? 0.05f : 1.1f);
  });
}

// The labels at the right end of the bench are turned towards its middle, from where they are mostly read;
// the thiosulfate's less, as it is also read from before the stand.
const Quat kFacingBench = turn(25, kUp);

void thiosulfateBottles(const TitrationBench& bench) {
  const auto bottle = [&](const char* group, const char* name, const char* stopper) -> Node& {
    Node& glass = reagentBottle(bench.root.addChild(group, kThiosulfateBottle), {name, {}, turn(15, kUp)},
                                kThiosulfate);
    clickable(groundStopper(glass, {stopper, kUp * kReagentBottleHeight}, kThiosulfate.glass),
              {{-0.25f, 0, -0.25f}, {0.25f, 0.3f, 0.25f}});
    return clickable(glass, {{-0.5f, 0, -0.5f}, {0.5f, kReagentBottleHeight, 0.5f}});
  };
  bottle("LDLSN_F", "LDLSN", "LDLSN_G");
  startsOff<BoxCollider>(bottle("LDLSN_F2", "LDLSN22", "LDLSN_G22"));
}

void starch(const TitrationBench& bench) {
  Node& indicator = starchIndicator(bench, kStarch, beforeStand(kStand));
  indicator.child("DFZSJ").local.rotation = kFacingBench;
  Node& held = indicator.child("DFZSJJT");
  clickable(held, {{-0.35f, 0.05f, -0.4f}, {0.35f, 0.7f, 0.35f}});
  whenSwitchedOn(held, "Drip", 2).alongside(held.child("Teat")).squeeze().by(0.5f).until(1.3f).relax();
}

}  // namespace

void titrationStation(const TitrationBench& bench) {
  Node& stand = titrationStand(bench, kStand);
  for (const char* part : {"DDJ", "DDG_GKP"})
    stand.child(part).layer = kIgnoreRaysLayer;  // Not clicked here.
  Node& burette = preparedAlkalineBurette(bench, stand, kStartReading);
  for (int i = 0; i < 4; ++i) {
    finalReading(burette, i + 2, i + 3, kFinalReadings[i]);
    framed(burette.child("SuanDDG_F_V3_" + std::to_string(i + 3)), kReadingBesideForm);
  }
  heldForReading(burette, stand.child("JiaZi_DDG"));
  bead(burette, wasteBeaker(bench));
  thiosulfateBottles(bench);

  Node& flask = bench.root.child("GKP");
  titratedFlask(flask);
  progressWithEachDrop(burette, flask.child("GKPYMYM"));
  starch(bench);

  Node& iodineFlask = conicalFlask(bench.root, {"DLP", kIodineFlask, kFacingBench});
  groundStopper(iodineFlask, {"Stopper", kUp * kFlaskHeight});
  stickLabel(iodineFlask, "碘量瓶", 0.44f, 0.2f, {0.62f, 0.24f});
  clickable(iodineFlask);
}

}  // namespace waterlab::scenes::hx1
