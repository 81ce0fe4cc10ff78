/*
 * Orbits a target: dragging with the secondary button changes yaw x and pitch y, the wheel changes
 * the distance, and the node is then set behind the target.
 */
#include "shell/kit/mouse_orbit.h"

#include "engine/input/input.h"

namespace waterlab::shell {

// Takes off one turn at most before clamping: 370 becomes 10, but 800 becomes 440.
float MouseFollowRotation1::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

void MouseFollowRotation1::start() {
  const Vec3 angles = eulerAngles(node().rotation());
  x = angles.y;
  y = angles.x;
}

void MouseFollowRotation::start() {
  // Comes first, as it would overwrite the pitch of 15.
  MouseFollowRotation1::start();
  y = 15;
  lowestDraggedPitch_ = 10;
}

void MouseFollowRotation1::lateUpdate() {
  constexpr float kDamping = 5;
  if (!target) return;
  if (input().secondary().held) {
    x += input().mouseX() * xSpeed * 0.02f;
    // The lower bound is applied last, so it wins over both limits.
    y = std::max(ClampAngle(y - input().mouseY() * ySpeed * 0.02f, yMinLimit, yMaxLimit),
                 lowestDraggedPitch_);
  }
  distance = std::clamp(distance - input().mouseScrollWheel() * mSpeed, minDistance, maxDistance);

  const Quat rotation = euler(y, x, 0);
  const float weight = needDamping ? kFrameTime * kDamping : 1;
  node().setRotation(blend(node().rotation(), rotation, weight));
  node().setPosition(blend(node().position(), target->position() - rotation * kForward * distance, weight));
}

}  // namespace waterlab::shell
