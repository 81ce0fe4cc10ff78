/*
 * Sets the orbit's goals from input and views; glide then moves the camera node, in lateUpdate.
 */
#include "spectro/bench/camera.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"

namespace waterlab::spectro {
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
  // These replace the distance and angles that Init has just taken from the pose.
  desiredDistance = CameDistance;
  xDeg = Y;
  yDeg = X;
}

void maxCamera::steer() {
  if (KG && input().secondary().held) {
    xDeg += input().mouseX() * xSpeed * 0.02f;
    yDeg -= input().mouseY() * ySpeed * 0.02f;
  } else if (!KG && ASS.experiment.lockedView) {
    // Written on each frame, so the angles given to aim do not last in a locked view.
    xDeg = kFacingBench;
    yDeg = 5;
  }
  if (KG1)
    desiredDistance -= input().mouseScrollWheel() * kFrameTime * float(zoomRate) * std::abs(desiredDistance);
}

void maxCamera::lateUpdate() {
  steer();
  glide(node());
}

void Came::apply() {
  ASS.MainCame->KG = XianDing1;
  ASS.MainCame->KG1 = XianDing2;
  ASS.MainCame->aim(view);
}

}  // namespace waterlab::spectro
