/*
 * Two fingers scale an object by the change in their gap, and one finger held long enough drags
 * it, with zhuan switching FingerTouch off meanwhile.
 */
#include "shell/kit/touch_rigs.h"

#include <utility>

#include "engine/graphics/camera.h"
#include "engine/input/input.h"

namespace waterlab::shell {

void FingerTouch::update() {
  const std::vector<Touch>& touches = input().touches();
  if (touches.size() < 2) return;
  const float gap = glm::distance(touches[0].position, touches[1].position);
  const std::optional<float> before = std::exchange(lastGap_, gap);
  if (!before || touches[1].phase == Touch::Phase::Began) return;
  // A gap that grows from 200 to 240 pixels adds 0.1 to each axis; if an axis would end at 0.3 or
  // less, the whole change is dropped.
  const Vec3 scale = node().local.scale + (gap - *before) / 400;
  if (std::min({scale.x, scale.y, scale.z}) > 0.3f) node().local.scale = scale;
}

void zhuan::update() {
  constexpr int kLongPress = 2 * kFramesPerSecond;
  framesHeld_ = input().touches().size() == 1 ? framesHeld_ + 1 : 0;
  if (framesHeld_ == 0 || framesHeld_ > kLongPress) node().get<FingerTouch>().setEnabled(framesHeld_ == 0);
  if (framesHeld_ == 0) stopRoutines();
  // Tested for equality, so that one press starts one routine although the count goes on rising.
  if (framesHeld_ == kLongPress + 1) startRoutine(ie());
}

Routine zhuan::ie() {
  const float depth = Camera::main(scene()).worldToScreen(node().position()).z;
  const auto underFinger = [&] { return Camera::main(scene()).screenToWorld({input().pointer(), depth}); };
  // Without this offset the object's origin would jump to the finger.
  const Vec3 offset = node().position() - underFinger();
  while (input().primary().held) {
    node().setPosition(underFinger() + offset);
    co_await physicsStep();
  }
}

}  // namespace waterlab::shell
