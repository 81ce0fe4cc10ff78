#include "engine/physics/collider.h"
#include "scenes/hx/common/sink_displays.h"
#include "scenes/hx/hx0/stations.h"
#include "scenes/labware/bottles.h"
#include "scenes/labware/burettes.h"
#include "scenes/labware/flows.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes::hx0 {
namespace {

const Reagent kHydrochloricAcid{"盐酸\n标准溶液"};
constexpr Vec3 kInHand{-0.5f, 0.35f, -1.1f};  // The tip, in the stand's space.
constexpr Bounds kTubeBox{{-0.32f, 0.68f, -0.3f}, {0.32f, kBuretteLength, 0.3f}};

Node& acidAt(Node& burette, const std::string& name, float reading) {
  return pourInto(burette, {.name = name, .height = buretteHeight(reading)}).hide();
}

// The level sinks towards `reading` while the burette drips.
void sinksWhileDripping(Node& drip, Node& acid, float reading, float millilitresPerSecond) {
  whileShown(drip, [&acid, reading, millilitresPerSecond] {
    float& height = acid.get<MeshRenderer>().material.level.fullHeight;
    const float step = buretteHeight(0) - buretteHeight(millilitresPerSecond * kFrameTime);
    if (acid.shown()) height = std::max(height - step, buretteHeight(reading));
  });
}

Node& clampedBurette(Node& stand) {
  Node& burette = acidBurette(stand, {"SSDDG", kUp * kClampedTipHeight}, "SSDDGKG");
  startsOff<BoxCollider>(clickable(burette, kTubeBox));
  // The first reading switches the mesh collider off for good; the box serves the later titrations.
  Node& stopcock = clickable(burette.child("SSDDGKG"), {{-0.45f, -0.2f, -0.3f}, {0.35f, 0.2f, 0.3f}});
  stopcock.add<MeshCollider>(stopcock.get<MeshRenderer>().mesh);

  Node& drops = drip(stand.child("DDG_GKP"), "shudi__DDG",
                     {.sources = {burette.child("Tip")}, .downTo = kTileTop + 0.3f});
  sinksWhileDripping(drops, acidAt(burette, "One1", kStartReading), kFirstEndPoint, 0.6f);
  sinksWhileDripping(drops, acidAt(burette, "XSQ_XLG_YM2", kFirstEndPoint), kLastEndPoint, 2);
  acidAt(burette, "XSQ_XLG_YM3", kLastEndPoint);

  // Where the camera looks for the three readings; it comes nearer than the presets say, for small screens.
  Node& startView = framed(burette.addChild("KD7", kUp * buretteHeight(kStartReading)), kForward * 0.7f);
  framed(burette.addChild("KD5", kUp * buretteHeight(kFirstEndPoint)), kForward * 0.7f);
  framed(burette.addChild("KD6", kUp * buretteHeight(kLastEndPoint)), kForward * 1.7f);

  const Place beforeClamp(0, kClampedTipHeight, -0.7f);
  whenSwitchedOn(burette, "TakeOff", 1).take().moveTo(beforeClamp).moveTo(kInHand);
  // No preset leaves the start reading, so its view point sinks to where zooming out shows the bench.
  clip(burette, "SSDDG 0", 2.5f)
      .from(kInHand)
      .take()
      .moveTo(beforeClamp)
      .by(1)
      .goHome()
      .by(1.8f)
      .wait()
      .letGo()
      .alongside(startView)
      .until(0.5f)
      .moveTo({-0.3f, 0.2f, -0.6f});
  return burette;
}

Node& looseBurette(Node& stand, Node& clamped) {
  Node& burette = startsOff<BoxCollider>(clickable(acidBurette(stand, {"SSDDG2", kInHand}), kTubeBox)).hide();
  handOn(burette);
  // The hidden burette carries the start reading's view point, and may have been stopped on its way here.
  onShown(burette, [&clamped] { put(clamped, kInHand); });
  acidAt(burette, "XSQ_XLG_YM1", kStartReading);
  return burette;
}

void washing(const TitrationBench& bench, Node& clamped, Node& loose) {
  highTapWater(bench, bench.taps, "Gao_LiuShui3");
  const HeldTube washed(acidBurette(bench.sink, {"SSDDG_SC_F"}).hide());
  drainStream(bench.sink, "daoshui4", {washed.tube});
  Node& rest = drainStream(bench.sink, "LastOfTheWater", {washed.tube});
  whenShown(washed.tube, 1)
      .from(Place::poseOf(clamped))
      .carryTo(washed.underTap(), 0.8f)
      .by(0.55f)
      .wait()
      .filling(washed.water, 0, 0.5f);
  whenSwitchedOn(washed.tube, "Wash", 2.3f)
      .moveTo(washed.level())
      .roll(1)
      .moveTo(washed.draining())
      .by(1)
      .show(rest)
      .until(2.2f)
      .draining(washed.water, 0.5f)
      .hide(rest);

  Node& rinse = bench.sink.addChild("XiSSDDG");
  pureWaterRinse(rinse, acidBurette(rinse, {"Burette"}), loose, bench.root.child("JiShui"), 4);
}

void acid(const TitrationBench& bench, Node& loose) {
  Node& bottles = bench.root.addChild("LiuSuan", kAcid);
  clickable(stopperedBottle(bottles, {"cscscsc"}, kHydrochloricAcid));
  clickable(stopperedBottle(bottles, {"cscscsc2"}, kHydrochloricAcid)).hide();

  const auto pouring = [&](const std::string& name, float fill) -> Node& {
    Node& display = standsIn(bench.sink.addChild(name), loose);
    pourIntoBurette(display, HeldTube(acidBurette(display, {"Burette"}), kWater, Side::Left),
                    reagentBottle(display, {"Bottle"}, kHydrochloricAcid), fill, 1);
    return display;
  };
  Node& rinse = pouring("LDLSN_SSDDG", 0.4f);
  drainStream(bench.sink, "daoshui6", {rinse.child("Burette")});

  const HeldTube drained(standsIn(acidBurette(bench.sink, {"SSDDG_SC_F2"}), loose).hide(), kWater,
                         Side::Left);
  Node& rest = drainStream(bench.sink, "LastOfTheAcid", {drained.tube});
  whenShown(drained.tube, 0.95f)
      .from(drained.beingFilled())
      .show(rest)
      .moveTo(drained.draining())
      .draining(drained.water, 0.4f)
      .hide(rest);

  // The burette is full from here on, though the logic shows its acid only for the reading.
  Node& early = acidAt(loose, "Filled", kStartReading);
  onShown(pouring("LDLSN_SSDDG2", 0.98f), [&early] { early.show(); });
  standsIn(loose.child("XSQ_XLG_YM1"), early);
}

}  // namespace

void buretteStation(const TitrationBench& bench) {
  Node& stand = titrationStand(bench, kStand);
  stand.addChild("DDG_V31", {-2.9f, 2.9f, -0.6f});  // A view point.
  Node& clamped = clampedBurette(stand);
  Node& loose = looseBurette(stand, clamped);
  washing(bench, clamped, loose);
  acid(bench, loose);
}

}  // namespace waterlab::scenes::hx0
