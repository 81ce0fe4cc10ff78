#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace waterlab {

// The daylight of a scene. Shadows fall on the work surface: the horizontal rectangle that spans
// `surfaceSize` (x, z) around this object, in the object's space, as is `direction`.
class Lighting : public Component {
 public:
  explicit Lighting(Vec2 surfaceSize) : surfaceSize(surfaceSize) {}

  Vec2 surfaceSize;
  Vec3 direction{0.36f, -0.80f, 0.48f};
};

}  // namespace waterlab
