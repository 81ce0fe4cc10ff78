#pragma once

#include <optional>

#include "engine/core/node.h"
#include "engine/graphics/mesh.h"

namespace waterlab {

// A shape that rays and falling bodies hit while the component is live, whether or not anything is drawn.
// It is not hit from inside.
class Collider : public Component {
 public:
  // How far along `ray`, in lengths of its direction, the shape is entered. Both are in the object's space.
  virtual std::optional<float> intersect(const Ray& ray) const = 0;
  virtual Bounds bounds() const = 0;

 protected:
  void onLoad() override;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Bounds box) : box_(box) {}
  std::optional<float> intersect(const Ray& ray) const override;
  Bounds bounds() const override { return box_; }

 private:
  Bounds box_;
};

class MeshCollider : public Collider {
 public:
  explicit MeshCollider(MeshPtr mesh) : mesh_(std::move(mesh)) {}
  std::optional<float> intersect(const Ray& ray) const override;
  Bounds bounds() const override { return mesh_->bounds; }

 private:
  MeshPtr mesh_;
};

// The colliders that have been shown, so that a ray need not search the whole scene.
struct ColliderList {
  std::vector<Ref<Collider>> colliders;
};

}  // namespace waterlab
