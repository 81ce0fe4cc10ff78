#include "spectro/bench/camera.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"

namespace waterlab::spectro {
namespace {

float ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

}  // namespace

void maxCamera::Init() {
  const Pose pose{node().position(), node().rotation()};
  if (!target) target = scene().add("Cam Target", pose.position + pose.rotation * kForward * distance);
  distance = currentDistance = desiredDistance = glm::distance(pose.position, target->position());
  xDeg = angleBetween(kRight, pose.rotation * kRight);
  yDeg = angleBetween(kUp, pose.rotation * kUp);
}

void maxCamera::aim(const View& view) {
  targetTO = view.target;
  desiredDistance = view.distance;
  minDistance = view.minDistance;
  yDeg = view.pitch;
  xDeg = view.heading;
  yMaxLimit = view.maxPitch;
}

void maxCamera::start() {
  Init();
  desiredDistance = CameDistance;
  xDeg = Y;
  yDeg = X;
}

void maxCamera::steer() {
  if (KG && input().secondary().held) {
    xDeg += input().mouseX() * xSpeed * 0.02f;
    yDeg -= input().mouseY() * ySpeed * 0.02f;
  } else if (!KG && ASS.experiment.lockedView) {
    xDeg = kFacingBench;
    yDeg = 5;
  }
  yDeg = ClampAngle(yDeg, float(yMinLimit), float(yMaxLimit));
  if (KG1)
    desiredDistance -= input().mouseScrollWheel() * kFrameTime * float(zoomRate) * std::abs(desiredDistance);
  desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
}

void maxCamera::lateUpdate() {
  steer();
  const Quat rotation = blend(node().rotation(), euler(yDeg, xDeg, 0), kFrameTime * zoomDampening);
  currentDistance = blend(currentDistance, desiredDistance, kFrameTime * zoomDampening);
  if (targetTO) target->setPosition(blend(target->position(), targetTO->position(), kFrameTime * 5));
  node().setRotation(rotation);
  node().setPosition(target->position() - (rotation * kForward * currentDistance + targetOffset));
}

void Came::apply() {
  ASS.MainCame->KG = XianDing1;
  ASS.MainCame->KG1 = XianDing2;
  ASS.MainCame->aim(view);
}

}  // namespace waterlab::spectro
