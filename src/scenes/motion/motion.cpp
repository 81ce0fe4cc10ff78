/*
 * Turns chained calls into the steps of an animation clip. A call either appends a step to the
 * current lane or changes the step appended last, so `by`, `meanwhile`, `filling` and `tinting`
 * need a step before them. A step's goal computes the end pose from the start pose, its detour
 * bends the way there, and its effect receives the progress. Nothing moves while a clip is being
 * written. The stored functions refer to nodes and materials, which must outlive the animator.
 */
#include "scenes/motion/motion.h"

namespace waterlab::scenes {
namespace {

// The sine is 0 at both ends and 1 midway, so start and goal stay exact: with a height of 0.6 the
// object is 0.6 higher at half time and about 0.42 at a quarter.
std::function<Pose(const Pose&, float)> overArc(float height) {
  return [height](Pose pose, float progress) {
    pose.position.y += height * std::sin(kPi * progress);
    return pose;
  };
}

}  // namespace

Motion::Motion(Animator& animator, Node& object, std::string name, float length)
    : animator_(animator), clip_(animator.addClip(std::move(name), length)) {
  alongside(object);
}

// Later calls write to the new lane, while steps already written keep their object. Home is the
// pose at this call, not when the clip plays, so put the object in place first.
Motion& Motion::alongside(Node& object) {
  lane_ = &clip_.addLane(object);
  home_ = object.local;
  return *this;
}

Motion& Motion::step(ClipStep step) {
  lane_->steps.push_back(std::move(step));
  return *this;
}

// The place is resolved when the goal is asked for, with the pose the object then has. The node is
// captured now, since `alongside` may change the lane later.
Motion& Motion::moveTo(const Place& place) {
  return step({.goal = [place, &moved = object()](const Pose& from) { return place.poseFor(moved, from); }});
}

Motion& Motion::carryTo(const Place& place, float arc) {
  moveTo(place).lane_->steps.back().detour = overArc(arc);
  return *this;
}

// Copies home into the step, so a later `alongside` does not change where this one leads.
Motion& Motion::goHome(float arc) {
  return step({.goal = [home = home_](const Pose&) { return home; }, .detour = overArc(arc)});
}

Motion& Motion::shift(Vec3 offset) {
  return step({.goal = [offset](Pose pose) { return pose.position += offset, pose; }});
}

// Multiplying from the left turns about the parent's axis, however the object is already turned.
// `turnBy` multiplies from the right and so uses the object's own axis.
Motion& Motion::tilt(float degrees) {
  return step({.goal = [degrees](Pose pose) {
    return pose.rotation = turn(degrees, kForward) * pose.rotation, pose;
  }});
}

Motion& Motion::turnBy(float degrees, Vec3 ownAxis) {
  return step({.goal = [by = turn(degrees, ownAxis)](Pose pose) { return pose.rotation *= by, pose; }});
}

// The turn is a detour without a goal, so the step ends in the pose it began with. That fits whole
// turns; a fraction would finish off that pose.
Motion& Motion::roll(float turns) {
  return step({.detour = [turns](Pose pose, float progress) {
    return pose.rotation *= turn(360 * turns * ease(progress), kUp), pose;
  }});
}

Motion& Motion::swirl(float turns, float pivotHeight, float lean) {
  return step({.detour = [=](Pose pose, float progress) {
    // The lean grows during the first half turn and fades during the last. With 3 turns it is full
    // from progress 1/6 to 5/6, since 2 * 3 * 1/6 = 1.
    const float swing = lean * ease(clamp01(2 * turns * std::min(progress, 1 - progress)));
    // The pivot must be taken before the rotation changes; the position is then worked back from
    // it, so that this point stays put while the rest swings.
    const Vec3 pivot = pose.position + pose.rotation * kUp * pivotHeight;
    // The axis of the lean travels round the vertical, but the object does not spin about itself.
    pose.rotation = turn(swing, turn(360 * turns * progress, kUp) * kRight) * pose.rotation;
    pose.position = pivot - pose.rotation * kUp * pivotHeight + kUp * swing * 0.008f;  // Clear of the bench.
    return pose;
  }});
}

// The stroke is the reach to either side. A whole number of times brings the sine back to 0, so
// the object ends where it began.
Motion& Motion::shake(float times, Vec3 stroke) {
  return step({.detour = [=](Pose pose, float progress) {
    return pose.position += stroke * std::sin(2 * kPi * times * progress), pose;
  }});
}

Motion& Motion::scaleTo(Vec3 scale) {
  return step({.goal = [scale](Pose pose) { return pose.scale = scale, pose; }});
}

Motion& Motion::wait() { return step({}); }

Motion& Motion::by(float time) {
  lane_->steps.back().endsAt = time;
  return *this;
}

// An effect already on the step is kept and runs first, so `filling` and `tinting` can share one
// movement. The old function is copied into the new one before being replaced.
Motion& Motion::meanwhile(std::function<void(float)> effect) {
  auto& effects = lane_->steps.back().effect;
  effects = [earlier = effects, effect = std::move(effect)](float progress) {
    if (earlier) earlier(progress);
    effect(progress);
  };
  return *this;
}

Motion& Motion::filling(Node& liquid, float from, float to) {
  Material& material = liquid.get<MeshRenderer>().material;
  return meanwhile([&material, from, to](float progress) { material.setFill(blend(from, to, progress)); });
}

Motion& Motion::tinting(Node& liquid, Color from, Color to) {
  Material& material = liquid.get<MeshRenderer>().material;
  return meanwhile([&material, from, to](float progress) { material.color = blend(from, to, progress); });
}

// An ordinary move marked as instant: put first in a lane, it sets the starting pose.
Motion& Motion::from(const Place& place) {
  moveTo(place).lane_->steps.back().instant = true;
  return *this;
}

Motion& Motion::fromHome() {
  goHome().lane_->steps.back().instant = true;
  return *this;
}

// When showing, a passed value above 0 activates the object and 0 deactivates it; when hiding, the
// reverse. The comparison is what makes backward play undo the step.
Motion& Motion::setActive(Node& object, bool active) {
  return step({.effect = [&object, active](float passed) { object.setActive(active == (passed > 0)); },
               .instant = true});
}

Motion& Motion::take(Side side) {
  // Has to be asked before handOn, after which the hand exists. A new hand is hidden until the
  // clip shows it; one from an earlier clip is left as it is.
  const bool isNew = !object().tryChild("Grip/Hand");
  Node& hand = handOn(object(), side);
  return show(isNew ? hand.hide() : hand);
}

Motion& Motion::letGo() { return hide(handOn(object())); }

// Acts when passed forwards; backwards the value is 0 and nothing is called.
Motion& Motion::then(std::function<void()> action) {
  return step({.effect =
                   [action = std::move(action)](float passed) {
                     if (passed > 0) action();
                   },
               .instant = true});
}

Motion& Motion::looping() { return clip_.loops = true, *this; }

Motion& Motion::byDefault() { return animator_.defaultState = clip_.name, *this; }

Motion& Motion::when(std::string flag, bool value, std::string state) {
  animator_.transitions.push_back({std::move(state), clip_.name, std::move(flag), value, false});
  return *this;
}

Motion& Motion::after(std::string state, std::string flag, bool value) {
  animator_.transitions.push_back({std::move(state), clip_.name, std::move(flag), value, true});
  return *this;
}

// Reuses the object's animator, so that clips written for one object become states of the same
// animator.
Motion clip(Node& object, std::string name, float length) {
  auto* animator = object.tryGet<Animator>();
  return {animator ? *animator : object.add<Animator>(), object, std::move(name), length};
}

Motion whenSwitchedOn(Node& object, std::string name, float length) {
  // The clip comes first because it adds the animator, if there is none, that the next line
  // switches off.
  Motion motion = clip(object, std::move(name), length);
  object.get<Animator>().setEnabled(false);
  return motion.byDefault();
}

// The animator sits on a child, so it becomes active along with the object, and the object's own
// animator is left alone. The lane still moves the object itself.
Motion whenShown(Node& object, float length) {
  return Motion(object.addChild("WhenShown").add<Animator>(), object, "Shown", length).byDefault();
}

Node& idleAnimator(Node& object) {
  object.add<Animator>().setEnabled(false);
  return object;
}

}  // namespace waterlab::scenes
