#pragma once

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"

namespace waterlab::render {

struct DrawItem {
  const MeshRenderer* renderer;
  Mat4 toWorld;
  Bounds bounds;  // In the world.

  const Material& material() const { return renderer->material; }
  bool opaque() const;
};

using DrawList = std::vector<DrawItem>;

// Everything in the scene that is to be drawn.
DrawList collect(const Scene& scene);

// What `camera` can see of it: first the opaque from near to far, then the rest from far to near.
DrawList visibleInOrder(const DrawList& all, const Camera& camera);

}  // namespace waterlab::render
