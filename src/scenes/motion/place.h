#pragma once

#include <optional>

#include "engine/core/node.h"

namespace waterlab::scenes {

// Where a motion takes an object. Points, offsets and rotations are in the space of the moved object's
// parent; another object is asked for its position when the step begins.
class Place {
 public:
  Place(Vec3 point) : offset_(point) {}
  Place(float x, float y, float z) : offset_(x, y, z) {}
  Place(Node& object, Vec3 offset = Vec3{0}) : object_(object), offset_(offset) {}

  // Position and rotation of `object`.
  static Place poseOf(Node& object);

  Place above(float height) const;
  Place turned(Quat rotation) const;
  // The top leans to the left by so many degrees; to the right if negative.
  Place leaning(float degrees) const { return turned(turn(degrees, kForward)); }
  Place upright() const { return turned(kUpright); }
  // It is this child of the moved object, such as "Tip" or "Lip", that arrives here.
  Place withIts(std::string part) const;

  // The pose at which `moved`, coming from `from`, is at this place.
  Pose poseFor(const Node& moved, const Pose& from) const;

 private:
  Ref<Node> object_;
  Vec3 offset_;
  std::optional<Quat> rotation_;
  bool turnsWithObject_ = false;
  std::string part_;
};

// Sets an object down at a place at once.
inline Node& put(Node& object, const Place& place) {
  return object.local = place.poseFor(object, object.local), object;
}

}  // namespace waterlab::scenes
