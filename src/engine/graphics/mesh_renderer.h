#pragma once

#include "engine/core/component.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace waterlab {

// Draws a mesh at its object while it is live. An object may have several; logic addresses the first.
class MeshRenderer : public Component {
 public:
  explicit MeshRenderer(MeshPtr mesh, const Material& material = {})
      : mesh(std::move(mesh)), material(material) {}

  MeshPtr mesh;
  Material material;
  bool castsShadow = true;
};

}  // namespace waterlab
