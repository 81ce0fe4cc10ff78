/*
 * Builds the sink with its two taps and the two ways of washing the flask there: under the low
 * tap, and with the wash bottle. Each wash has its own close-up and its own flask, with one body
 * of water that rises and another that is swirled and poured out. The rules drive these by
 * switching renderers, nodes and named clips. The taps must be built before the tap wash, which
 * hooks onto the low tap's stream, and the wash bottle on the bench before the rinse that stands
 * in for it.
 */
#include "scenes/labware/sink.h"
#include "alkalinity/close_ups.h"
#include "alkalinity/effects.h"
#include "scenes/alkalinity/bench.h"
#include "scenes/labware/bottles.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/flows.h"

namespace waterlab::scenes::total_alkalinity {
namespace {

// Rising and swirled water share this depth, so the level does not jump when one replaces the
// other.
constexpr float kRinseDepth = 0.3f;

// Water whose level the rules raise from an offset of 3.63.
Contents risingWater(const std::string& name) {
  // Full lies at the lower offset, so a rising level means a falling number: 1.63 from empty to
  // full.
  return {.name = name, .height = kRinseDepth, .emptyAt = 3.63f, .fullAt = 2, .fill = 0};
}

// The flask is held in the left hand, so it is emptied to the right.
Node& rightLip(Node& flask) { return flask.addChild("RightLip", {0.15f, kFlaskHeight, 0}); }
// Leaning by more than 90 degrees puts the mouth below the base, so the flask can run empty.
const Place kPouring = Place(-0.9f, 1.6f, -0.3f).leaning(-118);

void taps(const Bench& bench, Node& sink) {
  const Vec2 half = kSinkSize / 2.f;
  Node& bowl = basin(sink, {"ShuiCao"});
  bowl.add<BoxCollider>(
      Bounds{{-half.x - 0.3f, kSinkFloor, -half.y - 0.3f}, {half.x + 0.3f, 0.06f, half.y + 0.6f}});
  dryingBoard(sink, {"DryingBoard"});
  // The click box is built around the spout and reaches 0.8 above it, so the higher tap gets the
  // taller box.
  const auto boxOf = [](Vec3 spout) {
    return Bounds{{spout.x - 0.45f, 0, 0.5f}, {spout.x + 0.6f, spout.y + 0.8f, 2.1f}};
  };
  Node& high = clickable(highTap(sink, {"shuiNo_Gao"}), boxOf(kHighSpout));
  Node& low = clickable(lowTap(sink, {"shuiNo"}), boxOf(kLowSpout));
  stream(bowl, "Particle System_water_X",
         {.sources = {low.child("Spout")}, .downTo = 0.25f, .radius = 0.04f});
  Node& jet = stream(bowl, "Particle System_water", {.sources = {high.child("Spout")}, .radius = 0.04f});
  whileShown(jet, [&jet, &lifetime = jet.add<alkalinity::Jet>().lifetime] {
    // The jet grows like a falling body, with the square of the time. At a lifetime of 1 it
    // reaches from the spout to the sink floor, at 0.5 only a quarter of the way.
    jet.local.scale.y = (kHighSpout.y - kSinkFloor) * lifetime * lifetime;
  });

  pointerHand(bench.pointers, "SHou_TS_SHuiLongTou", kSink + Vec3{kLowSpout.x, 2.6f, 1});
  pointerHand(bench.pointers, "SHou_TS_ShuiNiuGao", kSink + Vec3{kHighSpout.x + 0.45f, 0.85f, 1.6f});
  // It points down from the right at the low tap's handle, clear of the high tap.
  pointerHand(bench.pointers, "SHou_TS_SHuiLongTou_DJ", kSink + Vec3{kLowSpout.x + 0.36f, 0.72f, 1.7f})
      .child("Marker")
      .local.rotation = turn(-28, kForward);
}

// It is always there; the rules switch its renderers on for a wash.
Node& flaskUnderTap(const Bench& bench, Node& sink, const std::string& name) {
  Node& model = sink.addChild(name, {kLowSpout.x, 0.2f, kLowSpout.z});
  // The model stays active and only its drawing is switched, so glass, hand and water each start
  // with their renderer off and have to be switched on separately.
  switchable(model);
  Node& glass = model.addChild("GKP123456");
  Node& flask = conicalFlask(switchable(glass), {"Flask"});
  startsOff<MeshRenderer>(glass);
  // Held from behind, so that in the close-up the sleeve ends clear of the wash bottle on the bench.
  startsOff<MeshRenderer>(
      handAt(model.addChild("qwe123"), {"Cube.005", kUp * 0.92f, turn(60, kUp)}, 0.18f, Side::Left));
  liquidUnder(model, flask, risingWater("GKP_YM_SJ"));
  Node& swirled =
      startsOff<MeshRenderer>(liquidUnder(model, flask, {.name = "Rectangle473", .height = kRinseDepth}));
  // Starts disabled, so that it does not act on the water before a wash.
  swirled.add<alkalinity::YM>().setEnabled(false);
  outflow(bench, model, "Particle System_water_Dao", rightLip(flask), kSinkFloor);
  // Within 2.8 seconds the flask is lifted by 0.3, swirled until 1.3, tipped over by 1.8, held so
  // until 2.3 and set upright again. The water is drained as part of the same motion, so both
  // follow one clock.
  whenSwitchedOn(model, "Empty", 2.8f)
      .moveTo({-0.7f, 0.3f, -0.3f})
      .by(0.3f)
      .swirl(2, 0.92f, 14)
      .by(1.3f)
      .moveTo(kPouring)
      .by(1.8f)
      .until(2.3f)
      .draining(swirled)
      .moveTo(Place(-0.7f, 0.3f, -0.3f).upright());
  return model;
}

void lowTapWash(const Bench& bench, Node& sink) {
  closeUp(bench, "Camera2", {.target = kSink + Vec3{-0.3f, 1.3f, 0.3f}, .distance = 5.4f, .heading = -20})
      .add<alkalinity::Camera_Script>();
  flaskUnderTap(bench, sink, "XX_GKPP");
  // The rules move only the first model's level.
  Node& last = flaskUnderTap(bench, sink, "XX_GKPP2");
  // Hooked to the low tap's stream, so the level rises only while water runs, and only if the
  // glass is drawn. At 0.6 per second an empty flask is full after about 1.7 seconds.
  whileShown(sink.child("ShuiCao/Particle System_water_X"),
             [&glass = last.child("GKP123456").get<MeshRenderer>(),
              &water = last.child("GKP_YM_SJ").get<MeshRenderer>().material] {
               if (glass.enabled()) water.setFill(water.fill() + 0.6f * kFrameTime);
             });
}

void washBottleRinse(const Bench& bench, Node& displays, Node& benchBottle) {
  closeUp(bench, "Camera2_2", {kSink + Vec3{0.2f, 1.4f, -0.5f}, 5}).add<alkalinity::Camera2_2>();
  // Hides the wash bottle on the bench, since the close-up has one of its own.
  Node& display = standsIn(displays.addChild("XXX_YYG2468").hide(), benchBottle);
  display.add<BoxCollider>(Bounds{{-4, 0, 0.3f}, {4, 5, 0.4f}});  // Keeps the taps behind it out of reach.
  Node& flask = conicalFlask(display, {"GKP (2)", {-0.6f, 0.3f, -0.5f}});
  handOn(flask, Side::Left);
  Node& rising = liquidUnder(display, flask, risingWater("GKP_YM_SJ2"));
  // Drawn only while the rising water is inactive, so there are never two surfaces in the flask at
  // once.
  Node& swirled = drawnWhile(pourInto(flask, {.name = "YMP__GKP123", .height = kRinseDepth}),
                             [&rising] { return !rising.active(); });
  whenSwitchedOn(flask, "GKP_SP2", 2)
      .swirl(2, 0.92f, 14)
      .by(1)
      .moveTo(kPouring)
      .by(1.5f)
      .draining(swirled, 1, 0.8f);
  outflow(bench, display, "Particle System_water_Dao2 (1)", rightLip(flask), kSinkFloor);

  Node& bottle = clickable(washBottle(display, {"Cylinder001", {1.2f, 0.3f, -0.5f}}));
  handOn(bottle);
  outflow(bench, display, "Particle System_water_X (1)", bottle.child("Tip"), 0.35f);
  // Brings the bottle's tip to 0.12 above the flask's mouth. The target is taken from the flask's
  // own node, so it follows if the flask is placed elsewhere.
  clip(display, "Take 001", 1.4f)
      .alongside(bottle)
      .carryTo(Place(flask.child("Mouth")).above(0.12f).leaning(28).withIts("Tip"), 0.3f);
  // Returns the bottle to its starting place, from which the squirt can be played again.
  clip(display, "XXX_YYG_pingzi", 0.1f).alongside(bottle).fromHome();
}

}  // namespace

void sinkStation(const Bench& bench) {
  Node& sink = bench.top.addChild("ShuiGuan222", kSink);
  taps(bench, sink);
  lowTapWash(bench, sink);
  Node& bottle = clickable(washBottle(bench.top, {"shuiping", kWashBottle}));
  pointerHand(bench.pointers, "SHou_TS_ShuiPing", kWashBottle + kUp * 2.05f);
  // The "Kong" node made here is also the parent of the pipettes washed at the sink, which find it
  // by this name, so the sink has to be built before them.
  washBottleRinse(bench, bench.top.addChild("Kong", kSink), bottle);
}

}  // namespace waterlab::scenes::total_alkalinity
