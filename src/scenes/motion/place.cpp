/*
 * Describes a destination and works out the pose that brings an object there. The modifiers return
 * changed copies, so one place can serve as the base for several.
 */
#include "scenes/motion/place.h"

namespace waterlab::scenes {

Place Place::poseOf(Node& object) {
  Place place(object);
  place.turnsWithObject_ = true;
  return place;
}

Place Place::above(float height) const {
  Place place = *this;
  place.offset_.y += height;
  return place;
}

Place Place::turned(Quat rotation) const {
  Place place = *this;
  place.rotation_ = rotation;
  return place;
}

Place Place::withIts(std::string part) const {
  Place place = *this;
  place.part_ = std::move(part);
  return place;
}

Pose Place::poseFor(const Node& moved, const Pose& from) const {
  const Node& parent = *moved.parent();
  Pose pose{offset_, from.rotation, from.scale};
  // Read at each call, so a place tied to an object follows it.
  if (object_) pose.position += parent.toLocal(object_->position());
  // The conjugate undoes the parent's rotation, turning a world rotation into a local one.
  if (object_ && turnsWithObject_) pose.rotation = glm::conjugate(parent.rotation()) * object_->rotation();
  // A rotation set with `turned` wins over the object's and over the current one.
  pose.rotation = rotation_.value_or(pose.rotation);
  // Comes last, because the part's offset depends on the final rotation and scale.
  if (!part_.empty())
    pose.position -= pose.rotation * (pose.scale * moved.toLocal(moved.child(part_).position()));
  return pose;
}

}  // namespace waterlab::scenes
