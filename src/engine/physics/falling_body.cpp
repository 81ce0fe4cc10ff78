/*
 * Moves the object down one physics step at a time, casting a ray along each step's path so that a
 * fast fall cannot skip a thin collider.
 */
#include "engine/physics/falling_body.h"

#include "engine/core/scene.h"
#include "engine/physics/raycast.h"

namespace waterlab {

void FallingBody::onEnable() {
  speed_ = 0;
  landed_ = false;
}

void FallingBody::fixedUpdate() {
  constexpr float kGravity = 9.81f;
  constexpr float kOverlap = 0.001f;  // Between steps, so that rounding opens no gap to slip through.
  if (landed_) return;
  speed_ += kGravity * kPhysicsStep;
  const Ray path{node().position(), -kUp};
  const float fall = speed_ * kPhysicsStep;
  // Layers that rays ignore by default still stop a fall; the object's own collider does not.
  const Hit hit = raycast(scene(), path, {.maxDistance = fall + kOverlap, .layers = ~0u, .except = &node()});
  node().setPosition(hit ? hit.point : path.at(fall));
  if (!hit) return;
  landed_ = true;
  // Indexed, with the size read anew, because a handler may add components.
  for (std::size_t i = 0; i < node().components().size(); ++i)
    scene().guarded([&] { node().components()[i]->onCollision(*hit.node); });
}

}  // namespace waterlab
