#pragma once

#include "engine/core/node.h"

namespace waterlab {

struct Hit {
  Ref<Node> node;  // The collider's own object; unset when nothing was hit.
  Vec3 point{0};
  float distance = kInfinity;

  explicit operator bool() const { return bool(node); }
};

struct RayFilter {
  float maxDistance = kInfinity;
  std::uint32_t layers = ~(1u << kIgnoreRaysLayer);
  const Node* except = nullptr;
};

// The nearest live collider along `ray`, whose direction has length 1.
Hit raycast(Scene& scene, const Ray& ray, const RayFilter& filter = {});

// What the camera that is on screen at `point` shows there.
Hit pick(Scene& scene, Vec2 point);

}  // namespace waterlab
