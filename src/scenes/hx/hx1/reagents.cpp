#include "engine/physics/collider.h"
#include "scenes/hx/common/dosing.h"
#include "scenes/hx/common/sink_displays.h"
#include "scenes/hx/hx1/stations.h"
#include "scenes/motion/staging.h"
#include "titration_hx/common/shown_once.h"

namespace waterlab::scenes::hx1 {
namespace {

const Reagent kManganeseSulfate{"硫酸锰\n溶液", rgb(0xf0b9c8, 0.7f)};
const Reagent kAlkalineIodide{"碱性KI\n溶液", kWater, kAmberGlass};
const Reagent kSulfuricAcid{"硫酸\n（1+1）"};

constexpr PipetteScale kScale = PipetteScale::Tenths;
constexpr Vec3 kInRack = kRack + Vec3{0.4f, kRackedHeight, 0};
constexpr Bounds kBottleBox{{-0.48f, 0, -0.48f}, {0.48f, kReagentBottleHeight - 0.2f, 0.48f}};
constexpr float kIntoSample = 0.8f;  // The height down to which a dose is seen to run.

// Aimed at, it is seen together with a pipette and bulb that stand in it.
Node& seenWithPipette(Node& bottle) { return framed(bottle, {-0.3f, 2.55f, -0.7f}); }

Node& stopperOf(Node& parent, const std::string& name, const Reagent& reagent) {
  return clickable(liftableStopper(parent, name, "yes", reagent.glass),
                   {{-0.45f, -0.25f, -0.5f}, {0.45f, 0.45f, 0.45f}});
}

// A liquid that the bulb draws a little past the mark, at which it then settles.
Node& risingDose(Node& pipette, const std::string& name, Color color) {
  constexpr float kMarkAt = -0.75f, kHighestAt = -0.85f;
  const float highest = kPipetteTip + (kPipetteMark - kPipetteTip) * kHighestAt / kMarkAt;
  Node& liquid = pourInto(
      pipette,
      {.name = name, .color = color, .height = highest, .emptyAt = 0, .fullAt = kHighestAt, .fill = 0});
  liquid.hide().add<hx::XSQ_YM>();
  return liquid;
}

// A close view leaves the next thing to be clicked out of sight. So `seconds` after `cue` appears, and until
// it goes, the camera stands back from `view` by `offset`.
void standsBack(Node& view, Node& cue, float seconds, Vec3 offset) {
  whenShown(cue, seconds + 0.1f).until(seconds).then([&view, offset] { framed(view, offset); });
  onHidden(cue, [&view] { framed(view, Vec3{0}); });
}

// A click on the scale brings the camera close and level with the mark, also after it has stood back.
struct ReadableScale : Component {
  void onMouseDown() override { framed(node().child("XLG_LSM_Guan_V3"), Vec3{0}); }
};

// Returns its view point.
Node& readableScale(Node& pipette) {
  Node& scale = pipette.addChild("XLG_LSM_Guan");
  scale.add<BoxCollider>(Bounds{{-0.2f, -0.3f, -0.2f}, {0.2f, kPipetteMark + 0.2f, 0.2f}});
  scale.add<ReadableScale>();
  return framed(scale.addChild("XLG_LSM_Guan_V3", kUp * kPipetteMark), Vec3{0});
}

// The hand for reading belongs to the bottle's group, and stays on the pipette.
Node& readingHand(Node& group, Node& pipette) {
  Node& holder = group.addChild("SZ_TaiQi").hide();
  liftedFinger(holder, "Hand").show();
  whileShown(holder, [&holder, &pipette] { holder.local = pipette.local; });
  onHidden(pipette, [&holder] { holder.hide(); });
  return holder;
}

Node& dippedPipette(Node& group, const std::string& name, Node& bottle) {
  Node& pipette = pipetteIn(group, name, bottle, kScale);
  whenShown(pipette, 0.6f).from(overMouth(bottle)).moveTo(dippedInto(bottle));
  return pipette;
}

Node& manganeseSulfate(const TitrationBench& bench) {
  const Color color = kManganeseSulfate.color;
  Node& bottle = seenWithPipette(
      clickable(reagentBottle(bench.root, {"LSM", kManganese}, kManganeseSulfate), kBottleBox));
  startsOff<BoxCollider>(stopperOf(bottle, "LSM_G", kManganeseSulfate));

  Node& racked = bench.root.addChild("XLG_F", kInRack);
  Node& tube = graduatedPipette(racked, {"XLG"}, kScale);
  startsOff<BoxCollider>(clickable(tube, {{-0.2f, kPipetteTip, -0.5f}, {0.55f, kPipetteTop + 0.2f, 0.3f}}));
  whenSwitchedOn(racked, "ToBottle", 3)
      .alongside(tube)
      .take()
      .shift({0, 0.15f, -0.5f})
      .by(0.6f)
      .carryTo(overMouth(bottle), 0.4f)
      .by(2.1f)
      .moveTo(dippedInto(bottle));

  Node& drawing = pipetteIn(bottle, "XLG_LSM", bottle, kScale);
  bulbOn(drawing, "XSQ_Dian", 1, 1.2f);
  pipetteHand(drawing, "Shou_Guan_ST");
  risingDose(drawing, "XSQ_XLG_YM2", color);
  pourInto(drawing, {.name = "XSQ_XLG_YM", .color = color}).hide();
  readableScale(drawing);
  Node& view = bottle.addChild("XLG_LSM_ZXD", drawing.local.position + Vec3{0, kPipetteMark + 0.1f, -0.4f});
  standsBack(view, readingHand(bottle, drawing), 3, {0.9f, -0.6f, -2.5f});

  Node& sample = bench.desk.child("SY_RYP");
  Node& delivering = idleAnimator(pipetteIn(sample, "XLG_LSM_Guan22", bottle, kScale));
  cappingHand(delivering, "Shou_Guan_ST22");
  idleAnimator(liftedFinger(delivering, "Shou_Guan_ST33"));
  runsOut(delivering, pourInto(delivering, {.name = "XSQ_XLG_YM22", .color = color, .emptyAt = 4}), 0.3f);
  Motion carry = whenShown(delivering, 2.8f);
  carryPipette(carry, bottle, sample.child("ZM_RYP"));
  return delivering;
}

Node& alkalineIodide(const TitrationBench& bench) {
  Node& group = seenWithPipette(bench.root.addChild("KI_F", kIodide));
  Node& bottle = seenWithPipette(clickable(reagentBottle(group, {"KI"}, kAlkalineIodide), kBottleBox));
  stopperOf(group, "KI_G", kAlkalineIodide);

  Node& pipette = dippedPipette(group, "XLG_KI", bottle);
  pipetteHand(pipette, "Shou_Guan_ST_KI");
  pipetteHand(pipette, "Shou_Guan_ST_KI2").hide();
  Node& view = readableScale(pipette);
  standsBack(view, liftedFinger(pipette, "SZ_TaiQi"), 0.1f, {0, -0.6f, -1.2f});

  // One liquid is the rinse portion, which no routine raises, and later the dose as it runs out.
  bulbOn(pipette, "XSQ_Dian_KI2", 0.4f, 0.6f);
  Node& portion = dose(pipette, "XSQ_KI_YM2", kWater, 6, -2);
  whenShown(portion, 1).until(0.4f).wait().filling(portion);
  runsOut(pipette, portion, kIntoSample);

  // The liquid at rest is already shown before the dose is drawn.
  bulbOn(pipette, "XSQ_Dian_KI", 0.2f, 0.8f).hide();
  Node& still = dose(pipette, "XSQ_KI_YM", kWater);
  onShown(risingDose(pipette, "XSQ_KI_YM3", kWater),
          [&still] { still.get<MeshRenderer>().material.setFill(1); });

  Node& sample = bench.desk.child("SY_RYP");
  Motion deliver = whenSwitchedOn(pipette, "ToSample", 1.05f);
  deliver.hide(portion.child("WhenShown")).show(sample.child("Flocs"));
  // The camera stays on this pipette's view point, which sinks to show the precipitate form.
  carryPipette(deliver, bottle, sample.child("ZM_RYP"))
      .alongside(view)
      .moveTo({-0.4f, kPipetteTip + 0.4f, 0});
  standsBack(view, sample.child("Flocs"), 4.5f, {-1.3f, 2.3f, -2.8f});
  return pipette;
}

Node& acidPipette(Node& group, const std::string& name, const std::string& bulb) {
  Node& pipette = dippedPipette(group, name, group.child("cscscsc"));
  bulbOn(pipette, bulb, 1.5f, 1.3f);
  pipetteHand(pipette, "Shou_Guan_ST_LiuSuan");
  standsIn(pourInto(pipette, {.name = "XSQ_LiuSuan_YM"}).hide(),
           dose(pipette, "XSQ_LiuSuan_YM2", kWater, 0, -48));
  return pipette;
}

Node& sulfuricAcid(const TitrationBench& bench) {
  Node& group = seenWithPipette(bench.root.addChild("LiuSuan", kAcid));
  Node& bottle = seenWithPipette(clickable(reagentBottle(group, {"cscscsc"}, kSulfuricAcid), kBottleBox));
  startsOff<BoxCollider>(stopperOf(bottle, "LiuSuan_G", kSulfuricAcid));
  Node& rinse = acidPipette(group, "XLG_LiuSuan2", "XSQ_Dian_LiuSuan_XLG_LiuSuan2");
  Node& pipette = acidPipette(group, "XLG_LiuSuan", "XSQ_Dian_LiuSuan");
  Node& view = group.addChild("XLG_LiuShuan_Guan_V3", pipette.local.position + kUp * kPipetteMark);
  standsBack(view, rinse.child("XSQ_LiuSuan_YM"), 1.5f, {-2.7f, -0.3f, -6.5f});
  readableScale(pipette);
  standsBack(view, readingHand(group, pipette), 3, {-0.5f, -0.6f, -4.1f});

  Node& acid = pipette.child("XSQ_LiuSuan_YM2");
  runsOut(pipette, acid, kIntoSample);
  // The routines draw this liquid and deliver it between quite different offsets.
  Motion deliver = whenSwitchedOn(pipette, "ToSample", 1.9f);
  deliver.then([&material = acid.get<MeshRenderer>().material] {
    material.level.emptyOffset = 10;
    material.level.fullOffset = -2;
  });
  carryPipette(deliver, bottle, bench.desk.child("RYP_Zhuan/RYP_Zhuan_RYP"));
  return pipette;
}

// Where the logic shows no pipette between two reagents, it is first wiped and next stands in its rack.
void betweenReagents(const TitrationBench& bench, Node& rinse) {
  Node& wiped = graduatedPipette(bench.sink, {"Wiped", {-0.1f, 2.2f, -0.9f}}, kScale).hide();
  handOn(wiped);
  Node& paper = wiped.addChild("LensPaper", -kUp * 0.3f);
  drawSolid(paper,
            Shape().paint(matt(0xffffff)).box({-0.2f, -0.3f, -0.07f}, {0.3f, 0.34f, 0.07f}, 0.05f).mesh());
  drawSolid(paper, handMesh(HandPose::Holding, 0.08f, Side::Left));
  whenShown(wiped, 2).looping().alongside(paper).moveTo({0, kPipetteTip + 0.3f, 0}).goHome();

  Node& racked = graduatedPipette(bench.root, {"Racked", kInRack}, kScale).hide();
  onHidden(rinse, [&wiped, &racked, rinses = 0]() mutable {
    wiped.setActive(++rinses == 1);
    racked.setActive(rinses == 2);
  });
  onShown(bench.root.child("KI_F/XLG_KI"), [&wiped] { wiped.hide(); });
  onShown(bench.root.child("LiuSuan/XLG_LiuSuan2"), [&racked] { racked.hide(); });
}

}  // namespace

Node& reagentStation(const TitrationBench& bench) {
  graduatedPipetteUnderTap(bench, "QshuiXiXLG", manganeseSulfate(bench));
  Node& iodide = alkalineIodide(bench);
  graduatedPipetteUnderTap(bench, "QshuiXiXLG2", iodide);
  graduatedPipetteUnderTap(bench, "QshuiXiXLG3", sulfuricAcid(bench));
  graduatedPipettePouredOff(bench, "QshuiXiXLG4", iodide, kWater);
  graduatedPipettePouredOff(bench, "QshuiXiXLG5", bench.root.child("LiuSuan/XLG_LiuSuan2"), kWater);
  betweenReagents(bench, graduatedPipetteRinse(bench, bench.root.child("JiShui")));

  Node& putBack = framed(graduatedPipette(bench.root, {"XLG_F2", kInRack}, kScale), {-0.5f, 0, -1.6f}).hide();
  whenShown(putBack, 1.8f)
      .from(waitingAtSink(bench))
      .take()
      .carryTo(kInRack + Vec3{0, 0.15f, -0.6f}, 0.4f)
      .by(1.3f)
      .goHome()
      .letGo();
  return putBack;
}

}  // namespace waterlab::scenes::hx1
