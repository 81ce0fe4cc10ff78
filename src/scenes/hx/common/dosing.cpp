/*
 * Provides the models and motions for dosing with a graduated pipette and for washing it at the
 * sink. On the bench, pipetteIn stands a pipette in its bottle, dose gives it a liquid, and
 * carryPipette adds the way to another bottle to a motion that the caller has begun. At the sink,
 * each display is a hidden node with a pipette of its own. Those for the tap and for pouring off
 * start from the pose of `original`, so the change of models does not show as a jump.
 */
#include "scenes/hx/common/dosing.h"

#include "scenes/hx/common/sink_displays.h"
#include "scenes/labware/pipettes.h"
#include "scenes/labware/sink.h"

namespace waterlab::scenes {
namespace {

// A preset that aims at the display sees what one that aims at the sink's view point sees.
Node& sinkDisplay(const TitrationBench& bench, const std::string& name) {
  // The difference of the two scene positions includes the sink's quarter turn, which the view
  // point's local position would leave out.
  const Vec3 view = bench.sink.child("SC_V3").position() - bench.sink.position();
  return framed(bench.sink.addChild(name), view).hide();
}

}  // namespace

Node& liftableStopper(Node& parent, const std::string& name, const std::string& closesOn, Color glass,
                      Vec3 onBench) {
  Node& stopper = groundStopper(parent, {name, kUp * kReagentBottleHeight}, glass);
  // Both ways pass through this point over the neck, so the stopper leaves and enters the bottle
  // upright and in a straight line.
  const Place clear = Place(0, kReagentBottleHeight + 0.35f, 0).upright();
  whenSwitchedOn(stopper, "Out", 0.7f)
      .when(closesOn, false, "In")
      .moveTo(clear)
      .by(0.2f)
      .carryTo(Place(onBench).above(kStopperHead).leaning(180), 0.6f);
  // It is over the neck after 0.6 s, which leaves 0.3 s for sinking in.
  clip(stopper, "In", 0.9f).when(closesOn).carryTo(clear, 0.6f).by(0.6f).goHome();
  return stopper;
}

Node& pipetteIn(Node& parent, const std::string& name, Node& bottle, PipetteScale scale) {
  return framed(put(graduatedPipette(parent, {name}, scale), dippedInto(bottle)), kUp * 0.4f).hide();
}

Node& dose(Node& pipette, const std::string& name, Color color, float emptyAt, float fullAt) {
  return pourInto(pipette, {.name = name, .color = color, .emptyAt = emptyAt, .fullAt = fullAt, .fill = 0})
      .hide();
}

Motion carryPipette(Motion motion, Node& from, Node& to) {
  // Only the stretch between the two mouths is an arc. The pipette rises out of one neck and sinks
  // into the other, which keeps it clear of the glass.
  return motion.moveTo(overMouth(from)).carryTo(overMouth(to), 0.5f).moveTo(inNeckOf(to));
}

Node& graduatedPipetteUnderTap(const TitrationBench& bench, const std::string& name, Node& original) {
  // The first clip ends at this fill and "Wash" starts from it; if they differed, the water would
  // jump between them.
  constexpr float kFill = 0.7f;
  Node& display = sinkDisplay(bench, name);
  const HeldTube held(graduatedPipette(display, {"XLG_F_QshuiXiXLG"}));
  highTapWater(bench, display, "Gao_LiuShui_QshuiXiXLG").show();
  drainStream(display, "daoshui1", {held.tube});
  runsOut(held.tube, held.water, kSinkFloor);
  // The pipette is lifted by 0.3 s and under the tap by 1 s. It then stays there while the water
  // rises for the remaining second.
  whenShown(held.tube, 2)
      .from(Place::poseOf(original))
      .lift(1.4f)
      .by(0.3f)
      .carryTo(held.underTap(), 0.4f)
      .by(1)
      .wait()
      .filling(held.water, 0, kFill);
  // Levelling, rolling and tilting take the first second, and the water runs out in the last half.
  whenSwitchedOn(held.tube, "Wash", 1.5f)
      .moveTo(held.level())
      .roll(1)
      .moveTo(held.draining())
      .by(1)
      .wait()
      .draining(held.water, kFill);
  return display;
}

Node& graduatedPipettePouredOff(const TitrationBench& bench, const std::string& name, Node& original,
                                Color reagent) {
  constexpr float kFill = 0.7f;
  Node& display = sinkDisplay(bench, name);
  const HeldTube held(graduatedPipette(display, {"Pipette"}), reagent);
  drainStream(display, "daoshui1", {held.tube}, reagent);
  // Filling from 0.7 to 0.7 holds the portion at one level while the pipette is lifted. Draining
  // begins at 1 s, once it is tilted.
  whenShown(held.tube, 1.5f)
      .from(Place::poseOf(original))
      .lift(1.4f)
      .filling(held.water, kFill, kFill)
      .by(0.2f)
      .carryTo(held.level())
      .by(0.7f)
      .moveTo(held.draining())
      .by(1)
      .wait()
      .draining(held.water, kFill);
  return display;
}

Node& graduatedPipetteRinse(const TitrationBench& bench, Node& benchWashBottle) {
  Node& display = sinkDisplay(bench, "XiXLG");
  Node& rinse = display.addChild("Rinse");
  Node& pipette = graduatedPipette(rinse, {"Pipette"});
  // Each rinse begins where a wash, or the rinse before it, has ended.
  Node& start = display.addChild("Start");
  // The point given is where the tip goes, and poseFor works out the pose of the whole pipette
  // from it.
  start.local = Place(-1, 0.3f, -0.4f).leaning(-35).withIts("Tip").poseFor(pipette, pipette.local);
  pureWaterRinse(rinse, pipette, start, benchWashBottle, 3.5f).looping();
  rinse.show();
  // The routines step this level in whole units, which shows nothing; the clip moves the water that is seen.
  display.addChild("XLGYT1").add<MeshRenderer>(pipette.get<Cavity>().mesh).setEnabled(false);
  return display;
}

}  // namespace waterlab::scenes
