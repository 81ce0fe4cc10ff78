/*
 * Builds what an iodine titration needs besides the bench: the alkaline burette, its washing and
 * filling at the sink, and the starch dropper. preparedAlkalineBurette joins the parts. It clamps
 * the burette in the stand, gives it the clips that take it off and clamp it again, and has
 * tapWash, pureWater and thiosulfate make the sink displays, which have burettes of their own.
 * finalReading adds later solutions to a burette from clampedAlkalineBurette, whose "Line16" and
 * first solution it looks up.
 */
#include "scenes/hx/common/iodometry.h"

#include "scenes/hx/common/sink_displays.h"
#include "scenes/labware/burettes.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/flows.h"
#include "scenes/motion/staging.h"
#include "titration_hx/common/drops.h"
#include "titration_hx/common/shown_once.h"

namespace waterlab::scenes {
namespace {

constexpr Vec3 kSinkView{0.2f, 1.9f, 0};

HeldTube heldBurette(Node& display) {
  return HeldTube(alkalineBurette(display, {"Burette"}), kWater, Side::Left);
}

// A display whose animator, in the state of the same name, rolls a rinsed burette and lets it run out.
HeldTube drainedBurette(const TitrationBench& bench, const std::string& name, float seconds) {
  Node& display = framed(bench.taps.addChild(name).hide(), kUp * kSinkView.y);
  const HeldTube held = heldBurette(display);
  Node& rest = drainStream(display, "LastOfTheRinse", {held.tube});
  // The burette is rolled and tilted in the first second and runs out until 0.1 s before the end.
  // For a clip of 2.3 s, the stream `rest` is thus shown from 1 to 2.2 s.
  clip(display, name, seconds)
      .byDefault()
      .alongside(held.tube)
      .moveTo(held.level())
      .filling(held.water, kRinseFill, kRinseFill)
      .roll(1)
      .moveTo(held.draining())
      .by(1)
      .show(rest)
      .until(seconds - 0.1f)
      .draining(held.water, kRinseFill)
      .hide(rest);
  put(held.tube, held.beingFilled());
  // The clip leaves the tube tilted, so it is put back in its filling pose whenever the display is
  // hidden; otherwise the next showing would begin with it tilted. `held` is captured by value
  // because it must outlive this function.
  onHidden(display, [held] { put(held.tube, held.beingFilled()); });
  return held;
}

void tapWash(const TitrationBench& bench, Node& burette) {
  highTapWater(bench, bench.taps, "Gao_LiuShui2");
  const HeldTube washed = drainedBurette(bench, "SuanDDG_F_ShuiGuanTaoCan", 2.3f);
  const HeldTube rinsed = drainedBurette(bench, "SuanDDG_F_ShuiGuanTaoCan2", 1.8f);
  drainStream(bench.sink, "daoshui4", {washed.tube, rinsed.tube});

  // The tube's parent is the display. Its animator starts switched off, since the draining clip
  // would otherwise run while the burette is still being carried to the tap and filled.
  Node& display = startsOff<Animator>(*washed.tube.parent());
  // The burette is under the tap after 0.8 s and fills during the other 1.2 s.
  whenShown(washed.tube, 2)
      .from(Place::poseOf(burette))
      .carryTo(washed.underTap(), 0.8f)
      .by(0.8f)
      .wait()
      .filling(washed.water, 0, kRinseFill);
  // Only its first showing is at the tap. The burette may have been fetched before it was quite in the hand.
  onHidden(display, [&burette, &toTap = washed.tube.child("WhenShown")] {
    toTap.hide();
    put(burette, kBuretteInHand);
  });
}

void pureWater(const TitrationBench& bench, Node& burette) {
  Node& benchBottle = bench.root.child("JiShui");
  Node& display = bench.taps.addChild("ShuiPing_SSDDG");
  display.add<hx::ShuiPing_SSDDG>();
  display.addChild("ShuiPing_SSDDG_v3", kSinkView);
  pureWaterSquirt(display, heldBurette(display), burette, benchBottle, 3, 0.7f, 1.95f);

  // The bottle is back in its place before the logic shows it there.
  Node& putDown = washBottle(bench.root, {"WashBottle", benchBottle.local.position}).hide();
  // This second bottle fills the gap between the end of the display and the moment the bench
  // bottle is shown again. It is hidden at that moment, so the two are not seen in one place.
  onHidden(display, [&putDown] { putDown.show(); });
  onShown(benchBottle, [&putDown] { putDown.hide(); });
}

void thiosulfate(const TitrationBench& bench) {
  // One stream serves both displays, so the loop collects the lip of each bottle and the stream is
  // made after it. The first display pours a rinse portion, the second fills the burette to 0.98.
  Outflow poured;
  for (const auto& [name, fill] : {std::pair{"LDLSN_SSDDG2", kRinseFill}, {"LDLSN_SSDDG", 0.98f}}) {
    Node& display = bench.sink.addChild(name);
    const HeldTube held = heldBurette(display);
    Node& bottle = reagentBottle(display, {"Bottle"}, kThiosulfate);
    pourIntoBurette(display, held, bottle, fill, 2.65f);
    poured.sources.emplace_back(bottle.child("Lip"));
    // The stream ends just inside the burette's mouth. The height left by the last pass is the one
    // used.
    poured.downTo = held.tube.child("Mouth").position().y - 0.08f;
  }
  stream(bench.sink, "daoshui5", poured);
  bench.sink.child("LDLSN_SSDDG").addChild("LDLSN_SSDDG_v3", kSinkView + kUp * 0.4f);
}

}  // namespace

Node& clampedAlkalineBurette(Node& stand, const std::string& name, float startReading) {
  Node& burette = framed(stand.addChild(name, kUp * kClampedTipHeight), {-1.9f, 1.9f, -1.5f});
  Node& tube = clickable(alkalineBurette(burette, {"SuanDDG"}, "DDBox"),
                         {{-0.32f, 0.9f, -0.3f}, {0.32f, kBuretteLength, 0.3f}});
  addGrip(burette, 2.9f, tube.child("Grip").get<Grip>().radius);

  Node& outlet = burette.addChild("Cylinder101");
  // The bead is made as part of the tube and then moved under the outlet, so later lookups have to
  // go through "Cylinder101".
  clickable(tube.child("DDBox"), {{-0.4f, -0.35f, -0.35f}, {0.4f, 0.4f, 0.35f}}).setParent(outlet);
  fallingDrop(outlet, {"DDG_ShuiDi", kUp * -0.02f}).add<hx::DDG_ShuiDi>();

  const auto& cavity = tube.get<Cavity>();
  Node& solutions = burette.addChild("Line16");
  // The solutions hang beside the tube, not under it, so their node gets a copy of the tube's
  // cavity for pourInto to fill.
  solutions.add<Cavity>(cavity.mesh, cavity.usualHeight, cavity.meniscus);
  pourInto(solutions, {.name = "DDGJSYM", .height = buretteHeight(startReading)}).hide();
  framed(burette.addChild("SuanDDG_F_V3"), {0, 0, 0});
  // The view point and the top of the solution both come from buretteHeight(startReading), so they
  // stay level with each other for any reading.
  burette.addChild("SuanDDG_F_V3_2", kUp * buretteHeight(startReading));
  return burette;
}

// `image` and `view` are numbered separately: 2 and 3 give "DDGJSYM2" and "SuanDDG_F_V3_3". A view
// of 2 would repeat the name of the start reading's view point.
void finalReading(Node& burette, int image, int view, float reading) {
  Node& solutions = burette.child("Line16");
  const float height = buretteHeight(reading);
  standsIn(pourInto(solutions, {.name = "DDGJSYM" + std::to_string(image), .height = height}).hide(),
           solutions.child("DDGJSYM"));
  burette.addChild("SuanDDG_F_V3_" + std::to_string(view), kUp * height);
}

Node& preparedAlkalineBurette(const TitrationBench& bench, Node& stand, float startReading) {
  clickable(stand.child("JiaZi_DDG"), {{-0.5f, 3.35f, -0.45f}, {1.1f, 4.15f, 0.95f}});
  Node& burette = clampedAlkalineBurette(stand, "SuanDDG_F", startReading);
  // The burette passes this point on its way out of the clamp and back. It is level with the
  // clamped position, so the tube moves through the open side of the jaw without rising or
  // sinking.
  const Place beforeClamp(0, kClampedTipHeight, -0.7f);
  // The camera follows two view points, which are moved to keep the next thing to be clicked in sight: the
  // tap when the burette is taken off, and the bench when it is clamped after the start reading.
  Node& tipView = burette.child("SuanDDG_F_V3");
  whenSwitchedOn(burette, "TakeOff", 1)
      .take(Side::Left)
      .moveTo(beforeClamp)
      .moveTo(kBuretteInHand)
      .alongside(tipView)
      .moveTo({-3.4f, 2, -0.4f});

  // The burette is in front of the clamp at 1 s and home at 1.7 s, and the hand holds it for
  // another 0.25 s before letting go. Meanwhile the reading's view point moves towards the bench
  // and the tip's returns from the tap.
  clip(burette, "Clamp", 1.95f)
      .when("yes", true, "TakeOff")
      .take()
      .moveTo(beforeClamp)
      .by(1)
      .goHome()
      .by(1.7f)
      .wait()
      .letGo()
      .alongside(burette.child("SuanDDG_F_V3_2"))
      .moveTo({0, 0.7f, -4})
      .alongside(tipView)
      .goHome();
  tapWash(bench, burette);
  pureWater(bench, burette);
  thiosulfate(bench);
  return burette;
}

Node& starchIndicator(const TitrationBench& bench, Vec3 at, Vec3 flaskAt) {
  constexpr Color kStarch = rgb(0xe8eef0, 0.7f);
  // The dropper's origin rests at the bottle's top with the tip below it, so lifting it by its
  // length and 0.1 more brings the tip clear of the neck.
  const Place overBottle(0, kDropperBottleHeight + kDropperLength + 0.1f, 0);
  // The dropper moves in the space of the starch node, hence `flaskAt - at`. withIts makes the
  // tip, not the origin, stop 0.15 over the flask's mouth.
  const Place overFlask = Place(flaskAt - at).above(kFlaskHeight + 0.15f).withIts("Tip");

  Node& starch = bench.root.addChild("DFZSJ_F", at);
  clickable(dropperBottle(starch, {"DFZSJ"}, {"淀粉\n指示剂", kStarch}),
            {{-0.42f, 0, -0.42f}, {0.42f, 1, 0.42f}});
  starch.addChild("DFZSJ2", (flaskAt - at) * 0.8f + Vec3{0, 1.5f, -0.8f});
  Node& held = dropper(starch, {"DFZSJJT", kUp * kDropperBottleHeight});
  pourInto(held, {.color = kStarch});
  handOn(held).hide().local.position.y = -0.12f;  // Low enough to leave the teat in sight.
  // The drops are children of the dropper, placed at its tip, so they go with it to the flask.
  for (const char* name : {"DDG_ShuiDi111", "DDG_ShuiDi222"})
    fallingDrop(held, {name, held.child("Tip").local.position}).add<hx::DDG_ShuiDi>();

  whenSwitchedOn(starch, "Out", 1.5f)
      .when("yes", false, "Back")
      .alongside(held)
      .take()
      .moveTo(overBottle)
      .by(0.5f)
      .carryTo(overFlask, 0.3f);
  // The dropper is over its bottle at 0.8 s and sinks in for 0.5 s. The hand lets go only when it
  // is home.
  clip(starch, "Back", 1.3f).when("yes").alongside(held).carryTo(overBottle, 0.3f).by(0.8f).goHome().letGo();
  return starch;
}

}  // namespace waterlab::scenes
