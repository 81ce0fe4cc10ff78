#pragma once

#include "engine/animation/animator.h"
#include "scenes/labware/hands.h"
#include "scenes/motion/place.h"

namespace waterlab::scenes {

// Writes a clip in the words of the laboratory:
//
//   clip(bottle, "Pour", 2.4f).take().lift().carryTo(overFlask).by(1.2f).tilt(100).draining(liquid).goHome();
//
// Each movement is eased and starts where the last one ended. Movements share the clip's length equally,
// except that `by` and `until` pin a moment to match a routine's waits.
class Motion {
 public:
  Motion(Animator& animator, Node& object, std::string name, float length);

  // Movements.
  Motion& moveTo(const Place& place);
  Motion& carryTo(const Place& place, float arc = 0.6f);  // Over what stands between.
  Motion& goHome(float arc = 0);  // To where the object stood when the clip was written.
  Motion& shift(Vec3 offset);
  Motion& lift(float height = 1) { return shift(kUp * height); }
  Motion& lower(float height = 1) { return shift(-kUp * height); }
  Motion& tilt(float degrees);  // To the left, about the origin.
  Motion& turnBy(float degrees, Vec3 ownAxis);
  Motion& roll(float turns);                                      // Whole turns about its own length.
  Motion& swirl(float turns, float pivotHeight, float lean = 7);  // Whole turns, hanging from the pivot.
  Motion& shake(float times, Vec3 stroke);
  Motion& scaleTo(Vec3 scale);
  Motion& squeeze() { return scaleTo({0.55f, 1.04f, 0.9f}); }
  Motion& relax() { return scaleTo(Vec3{1}); }
  Motion& wait();

  // Time, in seconds from the start of the clip.
  Motion& by(float time);  // The movements so far are over then.
  Motion& until(float time) { return wait().by(time); }

  // What goes on during the last movement.
  Motion& meanwhile(std::function<void(float progress)> effect);
  Motion& filling(Node& liquid, float from = 0, float to = 1);
  Motion& draining(Node& liquid, float from = 1, float to = 0) { return filling(liquid, from, to); }
  Motion& tinting(Node& liquid, Color from, Color to);

  // What takes no time. Played backwards, `show` and `hide` change places.
  Motion& from(const Place& place);
  Motion& fromHome();
  Motion& show(Node& object) { return setActive(object, true); }
  Motion& hide(Node& object) { return setActive(object, false); }
  Motion& take(Side side = Side::Right);  // A hand appears at the object's grip.
  Motion& letGo();
  Motion& then(std::function<void()> action);

  // Goes on with another object, again from the start of the clip.
  Motion& alongside(Node& object);

  // The clip as a state of its animator. An empty `state` is any other.
  Motion& looping();
  Motion& byDefault();
  Motion& when(std::string flag, bool value = true, std::string state = "");
  Motion& after(std::string state, std::string flag = "", bool value = true);

 private:
  Motion& step(ClipStep step);
  Motion& setActive(Node& object, bool active);
  Node& object() const { return lane_->node(); }

  Animator& animator_;
  Clip& clip_;
  Lane* lane_ = nullptr;
  Pose home_;
};

// A clip of the object's animator, which is added if need be.
Motion clip(Node& object, std::string name, float length);

// The default state of an animator that starts switched off.
Motion whenSwitchedOn(Node& object, std::string name, float length);

// Plays each time the object is shown. It has an animator to itself, out of the logic's sight.
Motion whenShown(Node& object, float length);

// For an animator that the logic switches or sets although there is nothing for it to move.
Node& idleAnimator(Node& object);

}  // namespace waterlab::scenes
