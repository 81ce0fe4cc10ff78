/*
 * Eases an orbiting camera and its pivot towards the wanted pose. takePose reads the starting
 * values from a pose and makes a missing pivot, which glide needs. Each glide covers a share of
 * the remaining way, so motion slows as it arrives.
 */
#include "engine/graphics/orbit.h"

#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace waterlab {

void Orbit::takePose(Node& camera) {
  const Vec3 position = camera.position();
  const Quat rotation = camera.rotation();
  if (!target) target = camera.scene().add("Cam Target", position + rotation * kForward * distance);
  // Current and wanted distance start equal, so no zoom begins unless the limits demand one.
  distance = currentDistance = desiredDistance = glm::distance(position, target->position());
  xDeg = angleBetween(kRight, rotation * kRight);
  yDeg = angleBetween(kUp, rotation * kUp);
}

void Orbit::glide(Node& camera) {
  // Takes off one full turn before clamping: 370 becomes 10 rather than yMaxLimit.
  if (yDeg < -360) yDeg += 360;
  if (yDeg > 360) yDeg -= 360;
  yDeg = std::clamp(yDeg, float(yMinLimit), float(yMaxLimit));
  desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);

  const Quat rotation = blend(camera.rotation(), euler(yDeg, xDeg, 0), kFrameTime * zoomDampening);
  currentDistance = blend(currentDistance, desiredDistance, kFrameTime * zoomDampening);
  if (targetTO) target->setPosition(blend(target->position(), targetTO->position(), kFrameTime * 5));
  camera.setRotation(rotation);
  // Built from the pivot and rotation of this same frame, so without an offset the pivot stays
  // straight ahead.
  camera.setPosition(target->position() - (rotation * kForward * currentDistance + targetOffset));
}

}  // namespace waterlab
