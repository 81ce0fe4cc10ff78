#pragma once

#include "engine/graphics/mesh_renderer.h"

namespace waterlab {

// A cord through points of the world, wherever its own object is.
class LineRenderer : public MeshRenderer {
 public:
  LineRenderer(float width, Color color)
      : MeshRenderer(nullptr, {.shading = Shading::Unlit, .color = color}), width_(width) {}

  std::vector<Vec3> points;

 protected:
  void lateUpdate() override;

 private:
  float width_;
  std::vector<Vec3> drawn_;  // In the object's space.
};

}  // namespace waterlab
