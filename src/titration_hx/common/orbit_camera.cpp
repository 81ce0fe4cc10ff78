/*
 * Moves the orbit camera by changing only its goals: target, distance and angles. Presets and
 * fingers write the same goals, so a later preset overrides what a finger set. Each frame, a
 * finger's turn is applied before the glide and a pinch after it, so zoom shows one frame later.
 */
#include "titration_hx/common/orbit_camera.h"

#include "engine/core/scene.h"

namespace waterlab::hx {

void mk2maxCamera::aim(const CameraPreset& preset) {
  targetTO = preset.target.value_or(targetTO);
  desiredDistance = preset.distance.value_or(desiredDistance);
  xDeg = preset.heading.value_or(xDeg);
  yDeg = preset.pitch.value_or(yDeg);
}

void mk2maxCamera::onEnable() {
  pinching_ = false;  // Fingers may have moved while it rested.
  Init();
  aim({.distance = CameDistance, .heading = Y, .pitch = X});
}

void mk2maxCamera::start() {
  Init();
  aim({.distance = 11, .heading = Y, .pitch = 0.4f});
}

void mk2maxCamera::lateUpdate() {
  const std::vector<Touch>& touches = input().touches();
  if (touches.size() == 1 && KeYiZhuan) turnWithFinger(touches[0]);
  glide(node());
  if (touches.size() >= 2)
    pinch(touches[0], touches[1]);
  else
    pinching_ = false;
}

void mk2maxCamera::turnWithFinger(const Touch& touch) {
  xDeg += touch.delta.x / 4 * xSpeed * 0.02f;
  yDeg -= touch.delta.y / 4 * ySpeed * 0.02f;
}

// The first frame with two fingers only stores them, as there is no earlier pair to compare. If
// they then move from 100 to 140 apart, spread is 40 and the distance shrinks by a tenth of
// itself, times kFrameTime and zoomRate.
void mk2maxCamera::pinch(const Touch& first, const Touch& second) {
  if (std::exchange(pinching_, true) && second.phase != Touch::Phase::Began) {
    const float spread = glm::distance(first.position, second.position) -
                         glm::distance(oldTouch1.position, oldTouch2.position);
    desiredDistance -= spread / 400 * kFrameTime * float(zoomRate) * std::abs(desiredDistance);
  }
  oldTouch1 = first;
  oldTouch2 = second;
}

}  // namespace waterlab::hx
