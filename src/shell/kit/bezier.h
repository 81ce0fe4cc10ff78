#pragma once

#include <array>

#include "engine/core/node.h"
#include "engine/graphics/line_renderer.h"

namespace waterlab::shell {

// A cubic curve from `p0` to `p3`, whose handles are the offsets `p1` and `p2` from those.
class Bezier {
 public:
  Bezier() = default;
  Bezier(Vec3 start, Vec3 startHandle, Vec3 endHandle, Vec3 end)
      : p0(start), p1(startHandle), p2(endHandle), p3(end) {}

  Vec3 p0{0}, p1{0}, p2{0}, p3{0};

  Vec3 GetPointAtTime(float t);

 private:
  void CheckConstant();
  void SetConstant();

  std::array<Vec3, 4> computedFor_{Vec3{0}, Vec3{0}, Vec3{0}, Vec3{0}};
  Vec3 A{0}, B{0}, C{0};  // The coefficients of t cubed, t squared and t.
};

// Keeps a sagging line between two objects.
class mybez : public Component {
 public:
  Ref<Node> yl;  // Has the LineRenderer.
  Ref<Node> p1, p2;
  float hSliderValue0 = -1.8f;  // Both handles: y,
  float hSliderValue1 = 0.7f;   // and x.
  Bezier myBezier;

 protected:
  void start() override;
  void update() override;

 private:
  Ref<LineRenderer> lr;
};

}  // namespace waterlab::shell
