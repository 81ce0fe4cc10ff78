/*
 * Stages the washing, rinsing and filling at the sink with models that take over from pieces of
 * the bench. `HeldTube` gives a pipette or burette a liquid, a hand and four poses that depend on
 * its length, and the functions string these poses into clips. Levels and streams are separate
 * from the movement, so each clip has to start and stop them at matching times. Clips that come
 * from the bench or go back there use the pose of the bench piece, so that the exchange of models
 * shows no jump.
 */
#include "scenes/hx/common/sink_displays.h"

#include "scenes/hx/common/pipetting.h"
#include "scenes/labware/bottles.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/flows.h"
#include "scenes/labware/pipettes.h"
#include "scenes/labware/sink.h"
#include "scenes/motion/staging.h"
#include "titration_hx/common/spinners.h"

namespace waterlab::scenes {
namespace {

// The filled flask, both swirled flasks and the squirt of the wash bottle share this point, so
// that one flask can replace another on the spot.
constexpr Vec3 kUnderLowTap{kLowSpout.x, 0.25f, kLowSpout.z};
constexpr float kRinseDepth = 0.3f;

// A flask that a spinner swirls and its animator tips out. The routines pour "QuanYM" out between two
// offsets.
Node& swirledFlask(Node& sink, const std::string& name, float fullAt, float emptyAt, Side side) {
  Node& holder = sink.addChild(name, kUnderLowTap).hide();
  // The spinner is added switched off, so the flask stands still until something enables it.
  holder.add<hx::GKP_SC_F>().setEnabled(false);
  // Off the axis at the foot and on it at the neck, so that spinning swirls it.
  Node& flask = put(conicalFlask(holder, {"GKP_SC"}), Place(0, 0.92f, 0).leaning(7).withIts("Grip"));
  pourInto(flask, {.name = "BanYM", .height = kRinseDepth});
  pourInto(flask, {.name = "QuanYM", .height = kRinseDepth, .emptyAt = emptyAt, .fullAt = fullAt}).hide();
  // The holder gets a grip of its own, as wide as the flask's and at the height where the neck
  // crosses the axis, because the hand is put on the holder and not on the leaning flask.
  addGrip(holder, 0.92f, flask.child("Grip").get<Grip>().radius);
  handOn(holder, side);
  const float away = side == Side::Right ? 1 : -1;  // It is tipped away from the hand.
  // The flask leans inside the holder, so its lip is converted through world space. For a left
  // hand x is mirrored first, which puts the pouring point on the other side, to match the
  // negative angles below.
  holder.addChild("Lip", holder.toLocal(flask.toWorld(flask.child("Lip").local.position * Vec3{away, 1, 1})));
  // Both poses are given for the lip, so the flask turns about its pouring edge: to 80 degrees by
  // 0.6 s, then on to 112 while the lip sinks by 0.2.
  whenSwitchedOn(holder, "Tip", 1.2f)
      .from(Place(kUnderLowTap).upright())
      .moveTo(Place(-0.3f, 0.9f, -0.3f).leaning(80 * away).withIts("Lip"))
      .by(0.6f)
      .moveTo(Place(-0.3f, 0.7f, -0.3f).leaning(112 * away).withIts("Lip"));
  return holder;
}

// The wash bottle comes from the bench, squirts into `mouth` from `start` to `end`, and goes back.
void squirt(Motion motion, Node& bottle, Node& benchBottle, const Place& mouth, Node& jet, float start,
            float end) {
  // The way back ends at `end` + 1, so the clip must last at least that long: the flask's squirt
  // ends at 1.7 s in a clip of 2.7 s. The sideways shift takes the bottle clear of the mouth
  // before it is carried off.
  motion.alongside(bottle)
      .from(Place::poseOf(benchBottle))
      .take()
      .carryTo(mouth.above(0.15f).leaning(28).withIts("Tip"))
      .by(start)
      .show(jet)
      .until(end)
      .hide(jet)
      .shift({0.7f, 0, 0})
      .by(end + 0.3f)
      .carryTo(Place::poseOf(benchBottle))
      .by(end + 1)
      .letGo();
}

}  // namespace

void flaskWashing(const TitrationBench& bench, Node& benchFlask, Node& benchWashBottle) {
  Node& sink = bench.sink;
  stream(sink, "Di_LiuShui",
         {.sources = {bench.taps.child("shuiNo_Di/Spout")}, .downTo = kSinkFloor, .radius = 0.04f});
  Node& filled = conicalFlask(sink, {"GKP_SC_F1"}).hide();
  Node& water = pourInto(filled, {.height = kRinseDepth, .fill = 0});
  whenShown(filled, 1)
      .from(Place::poseOf(benchFlask))
      .take()
      .carryTo(Place(kUnderLowTap).upright(), 1.2f)
      .by(0.55f)
      .wait()
      .filling(water);
  // Once the flask is under the tap, it catches the water.
  Node& tapWater = sink.child("Di_LiuShui");
  // The stream is cut to the distance from the spout to the flask's foot, so that it no longer
  // runs through the flask to the basin. A fill above 0 is the sign that the flask has arrived,
  // since filling starts only at 0.55 s.
  whileShown(tapWater, [&tapWater, &water] {
    if (water.shown() && water.get<MeshRenderer>().material.fill() > 0)
      tapWater.local.scale.y = kLowSpout.y - kUnderLowTap.y;
  });

  Node& first = swirledFlask(sink, "GKP_SC_F", 0.5f, 1.2f, Side::Right);
  Node& second = swirledFlask(sink, "GKP_SC_F2", 1.7f, 2.4f, Side::Left);
  // This flask arrives without the standing water of the first; the liquid added next starts at a
  // fill of 0 and takes its place.
  second.child("GKP_SC/BanYM").hide();
  pourInto(second.child("GKP_SC"),
           {.name = "对象001", .height = kRinseDepth, .emptyAt = 2.2f, .fullAt = -1, .fill = 0});
  whenShown(second, 0.5f).from(benchFlask).carryTo(kUnderLowTap, 1.2f);
  stream(sink, "daoshui2",
         {.sources = {first.child("Lip"), second.child("Lip")}, .downTo = kSinkFloor, .radius = 0.05f});

  Node& display = sink.addChild("JiShui_GKP_SC_F2_F").hide();
  Node& bottle = washBottle(display, {"WashBottle"});
  Node& jet = stream(display, "Jet",
                     {.sources = {bottle.child("Tip")}, .downTo = kUnderLowTap.y + 0.05f, .radius = 0.02f});
  squirt(whenShown(display, 2.7f), bottle, benchWashBottle, kUnderLowTap + kUp * kFlaskHeight, jet, 0.6f,
         1.7f);
}

HeldTube::HeldTube(Node& tube, Color liquid, Side side)
    : tube(tube), water(pourInto(tube, {.color = liquid, .fill = 0})) {
  handOn(tube, side);
}

// Decides between the two sets of poses by the distance from tip to mouth. A long tube is leaned
// further and held further out.
bool HeldTube::isLong() const {
  return tube.child("Mouth").local.position.y - tube.child("Tip").local.position.y > 4;
}

Place HeldTube::underTap() const {
  return Place(kHighSpout).above(-0.25f).leaning(isLong() ? -22 : -14).withIts("Mouth");
}

Place HeldTube::beingFilled() const {
  return (isLong() ? Place(1.3f, 3, -0.4f).leaning(-33) : Place(0.6f, 2.8f, -0.4f).leaning(-18))
      .withIts("Mouth");
}

Place HeldTube::level() const {
  // Four degrees short of lying flat, which leaves the mouth slightly higher than the tip.
  return Place(isLong() ? -2.2f : -1.4f, 1.5f, -0.6f).leaning(-86).withIts("Tip");
}

Place HeldTube::draining() const {
  return Place(-1, 0.3f, -0.4f).leaning(isLong() ? -52 : -35).withIts("Tip");
}

Node& drainStream(Node& parent, const std::string& name, std::initializer_list<Ref<Node>> tubes,
                  Color color) {
  Outflow outflow{.downTo = kSinkFloor, .color = color, .radius = 0.025f};
  // The tubes come as `Ref` because an initializer list can't hold plain references.
  for (const Ref<Node>& tube : tubes) outflow.sources.emplace_back(tube->child("Tip"));
  return stream(parent, name, outflow);
}

Node& pipetteUnderTap(const TitrationBench& bench, Node& pipette, Node& original,
                      const std::string& drained) {
  const HeldTube held(pipette.hide());
  if (!drained.empty()) drainStream(bench.sink, drained, {pipette});
  Node& rest = drainStream(bench.sink, "LastOfTheWater", {pipette});
  // If the pipette is hidden in the middle of "Wash", the clip doesn't get to its own
  // `hide(rest)`.
  onHidden(pipette, [&rest] { rest.hide(); });
  whenShown(pipette, 2)
      .from(Place::poseOf(original))
      .carryTo(held.underTap(), 0.3f)
      .by(0.6f)
      .wait()
      .filling(held.water, 0, 0.65f);
  // The draining starts from 0.65, where the filling clip ended, and the two must agree or the
  // level would jump. The water runs from 2.05 to 3.2 s, and the pipette is back at 3.9 s.
  whenSwitchedOn(pipette, "Wash", 4)
      .moveTo(held.level())
      .by(0.5f)
      .roll(2)
      .by(1.5f)
      .moveTo(held.draining())
      .by(2.05f)
      .show(rest)
      .until(3.2f)
      .draining(held.water, 0.65f)
      .hide(rest)
      .moveTo(Place::poseOf(original))
      .by(3.9f);
  return pipette;
}

Motion pureWaterSquirt(Node& display, const HeldTube& held, Node& original, Node& benchWashBottle,
                       float seconds, float arrived, float filled) {
  Node& bottle = washBottle(standsIn(display.hide(), benchWashBottle), {"WashBottle"});
  // Finds where the mouth will be in the filling pose without moving the tube. The sum leaves out
  // scale, so it holds for an unscaled tube.
  const Pose filling = held.beingFilled().poseFor(held.tube, held.tube.local);
  const Vec3 mouth = filling.position + filling.rotation * held.tube.child("Mouth").local.position;
  Node& jet =
      stream(display, "Jet", {.sources = {bottle.child("Tip")}, .downTo = mouth.y - 0.05f, .radius = 0.02f});
  Motion motion = whenShown(display, seconds);
  squirt(motion, bottle, benchWashBottle, mouth, jet, arrived, filled);
  // The tube's track runs beside the bottle's and uses the same two times, so its level rises just
  // while the jet is shown.
  return motion.alongside(held.tube)
      .from(Place::poseOf(original))
      .moveTo(held.beingFilled())
      .by(arrived)
      .until(filled)
      .filling(held.water, 0, kRinseFill);
}

Motion pureWaterRinse(Node& display, Node& tube, Node& original, Node& benchWashBottle, float seconds) {
  const HeldTube held(tube, kWater, Side::Left);
  Node& drained = drainStream(display, "Drained", {tube});
  // With `seconds` at 5 the tube is filled from 0.75 to 1.9 s, rolled and tilted by 3.75 s and
  // drained by 4.8 s. The bottle's return always takes one second, so it doesn't scale with the
  // rest.
  return pureWaterSquirt(display, held, original, benchWashBottle, seconds, 0.15f * seconds, 0.38f * seconds)
      .moveTo(held.level())
      .roll(2)
      .moveTo(held.draining())
      .by(0.75f * seconds)
      .show(drained)
      .until(0.96f * seconds)
      .draining(held.water, kRinseFill)
      .hide(drained);
}

void pipetteWashing(const TitrationBench& bench, Node& rack, Node& washBottle) {
  Node& pipette = rack.child("HYG");
  // A point above and in front of the rack. Both clips pass through it, so that the pipette
  // doesn't cut through the rack.
  const Place beforeRack(0, kRackedHeight + 0.15f, -0.7f);
  whenSwitchedOn(pipette, "ToSink", 1.4f)
      .take()
      .moveTo(beforeRack)
      .by(0.4f)
      .carryTo(waitingAtSink(bench), 0.4f);
  clip(pipette, "ToRack", 1.3f).when("yes").carryTo(beforeRack, 0.4f).by(0.9f).goHome().letGo();

  highTapWater(bench, bench.taps, "Gao_LiuShui");
  pipetteUnderTap(bench, transferPipette(bench.sink, {"HYG_Xi2"}), pipette, "daoshui1");
  Node& rinse = bench.sink.addChild("HYGShuiPingXi_F");
  pureWaterRinse(rinse, transferPipette(rinse, {"Pipette"}), pipette, washBottle, 5);
}

void pourIntoBurette(Node& display, const HeldTube& burette, Node& bottle, float fill, float seconds) {
  // `put` really moves the burette into its filling pose, and it stays there, since the clip below
  // moves only the bottle. The mouth is then converted to the space of the display.
  const Vec3 mouth =
      display.hide().toLocal(put(burette.tube, burette.beingFilled()).child("Mouth").position());
  const Place overMouth = Place(mouth).above(0.22f).withIts("Lip");
  Node& poured = stream(display, "Poured",
                        {.sources = {bottle.child("Lip")},
                         .downTo = mouth.y - 0.08f,
                         .color = burette.water.get<MeshRenderer>().material.color});
  // The acid runs from 0.3 to 0.95 of the time, while the bottle tips from 82 to 90 degrees about
  // its lip; turning back to 75 ends the pouring.
  whenShown(display, seconds)
      .alongside(bottle)
      .from(overMouth.leaning(35))
      .take()
      .moveTo(overMouth.leaning(82))
      .by(0.3f * seconds)
      .show(poured)
      .moveTo(overMouth.leaning(90))
      .by(0.95f * seconds)
      .filling(burette.water, 0, fill)
      .hide(poured)
      .moveTo(overMouth.leaning(75));
}

}  // namespace waterlab::scenes
