/*
 * Shows a bottle's ground stopper in the neck, lying on the desk, or on its way between the two.
 * inBottle makes the model, onDesk puts that model elsewhere, and both animations move one of the
 * two. The poses are relative to `parent` or `display`, whose origin must therefore be at the
 * bottle's base.
 */
#include "scenes/alkalinity/stoppers.h"
#include "scenes/labware/bottles.h"

namespace waterlab::scenes::total_alkalinity {

Node& Stopper::inBottle(Node& parent, const std::string& name) const {
  Node& stopper = groundStopper(parent, {name, kUp * rimHeight}, glass);
  stopper.local.scale = Vec3{scale};
  return stopper;
}

Node& Stopper::onDesk(Node& parent, const std::string& name) const {
  // Upside down, the stopper stands on its head, so its origin is raised by the head's height,
  // scaled like the model.
  return put(inBottle(parent, name), Place(restsAt).above(kStopperHead * scale).leaning(180)).hide();
}

void Stopper::beingRemoved(Node& display, const std::string& hand, float reach) const {
  constexpr float kEnd = 2.9f, kLift = 0.4f;
  const Place lying = Place(restsAt).above(kStopperHead * scale).leaning(180);
  // The stopper is shown `reach` seconds after the hand, so its clip is that much shorter. With a
  // reach of 0.5 it lasts 2.4 s against the hand's 2.9, and the two lift and travel together.
  whenShown(inBottle(display, "Line33").hide(), kEnd - reach)
      .fromHome()
      .lift(kLift)
      .by(0.4f)
      .carryTo(lying, 0.4f);
  Node& fingers = handAt(display, {hand, kUp * (rimHeight + 0.1f)}, 0.12f);
  whenShown(fingers, kEnd)
      .from({1.2f, rimHeight + 0.4f, -0.6f})
      .goHome()
      .by(reach)
      .lift(kLift)
      .by(reach + 0.4f)
      .carryTo(restsAt + kUp * 0.3f, 0.4f);
}

void Stopper::beingReplaced(Node& display, float seconds) const {
  const Place rim = Place(kUp * rimHeight).upright();
  // Stopper and hand are both over the rim at 0.7 of the time, or 1.4 s out of 2, and sink
  // together from there.
  whenShown(onDesk(display, "Stopper").show(), seconds)
      .fromHome()
      .carryTo(rim.above(0.4f), 0.5f)
      .by(0.7f * seconds)
      .moveTo(rim);
  whenShown(handAt(display, {"Hand", restsAt + kUp * 0.3f}, 0.12f), seconds)
      .fromHome()
      .carryTo(rim.above(0.5f), 0.5f)
      .by(0.7f * seconds)
      .moveTo(rim.above(0.1f));
}

}  // namespace waterlab::scenes::total_alkalinity
