#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace waterlab {

struct Vertex {
  Vec3 position{0};
  Vec3 normal = kUp;
  Vec2 uv{0};
  Color color{1};  // The alpha of a solid is its gloss, from 0 (paper) over 0.5 (plastic) to 1 (steel).
};

// Triangles; cross(b - a, c - a) points to the outside. Never changed once shared.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Bounds bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace waterlab
