#pragma once

#include <unordered_map>

#include "engine/graphics/mesh.h"
#include "render/gl.h"

namespace waterlab::render {

// Keeps a copy of each mesh on the device for as long as the mesh lives.
class MeshCache {
 public:
  explicit MeshCache(FrameCost& cost) : cost_(cost) {}

  void draw(const MeshPtr& mesh);

  // Call before each frame: a new mesh may have taken the address of a dead one.
  void forgetDeadMeshes();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    Geometry geometry{3, 3, 2, 4};
  };

  FrameCost& cost_;
  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace waterlab::render
