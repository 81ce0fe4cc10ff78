#pragma once

#include "engine/core/node.h"

namespace waterlab::shell {

// A drag with the right button turns the object about `target`, and the wheel moves it nearer. It starts from
// the object's own heading and pitch.
class MouseFollowRotation1 : public Component {
 public:
  Ref<Node> target;
  float xSpeed = 200, ySpeed = 200, mSpeed = 10;
  float yMinLimit = -50, yMaxLimit = 50;
  float distance = 2, minDistance = 2, maxDistance = 30;
  bool needDamping = true;
  float x = 0;  // Heading.
  float y = 0;  // Pitch.

  void SetTarget(Node& object) { target = object; }
  static float ClampAngle(float angle, float min, float max);

 protected:
  void start() override;
  void lateUpdate() override;

  float lowestDraggedPitch_ = -kInfinity;
};

using MouseFollowRotation2 = MouseFollowRotation1;

// The same, but it always looks down a little.
class MouseFollowRotation : public MouseFollowRotation1 {
 protected:
  void start() override;
};

}  // namespace waterlab::shell
