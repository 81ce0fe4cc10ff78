/*
 * Decides what is drawn and in which order. `collect` walks the scene and lists its meshes with
 * their world matrices and bounds; `visibleInOrder` then filters and sorts that list for one
 * camera. The items point to the scene's renderers, so a list must not outlive them.
 */
#include "render/draw_list.h"

namespace waterlab::render {
namespace {

bool drawsSomething(const MeshRenderer& renderer) {
  if (!renderer.enabled() || !renderer.mesh || renderer.mesh->indices.empty()) return false;
  const Material& material = renderer.material;
  // A liquid whose surface is within 0.0001 of the mesh's bottom counts as empty.
  return material.shading != Shading::Liquid ||
         material.surfaceHeight() > renderer.mesh->bounds.min.y + 1e-4f;
}

void collect(const Node& node, const Mat4& parentToWorld, DrawList& list) {
  // Returning here leaves out the node's whole subtree, not just its own mesh.
  if (!node.active() || node.veils > 0 || node.tryGet<UiRect>()) return;
  const Mat4 toWorld = parentToWorld * node.local.matrix();
  for (auto& component : node.components()) {
    const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
    if (!renderer || !drawsSomething(*renderer)) continue;
    Bounds reach = renderer->mesh->bounds;
    reach.include(renderer->mesh->bounds.centre() + renderer->material.drift);
    list.push_back({renderer, toWorld, reach.transformed(toWorld)});
  }
  for (auto& child : node.children()) collect(*child, toWorld, list);
}

bool inFrustum(const Bounds& box, const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.f, 1.f}) {
      // The six planes are the last row of the matrix plus or minus one of the others, with the
      // inside positive.
      const Vec4 plane = rows[3] + side * rows[axis];
      // The box's corner furthest to the inside. If even that is outside, so is the whole box; a
      // box that passes may still be out of view.
      const Vec3 innermost = glm::mix(box.min, box.max, glm::greaterThan(Vec3(plane), Vec3(0)));
      if (glm::dot(plane, Vec4(innermost, 1)) < 0) return false;
    }
  }
  return true;
}

// Lower is drawn earlier.
float drawOrder(const DrawItem& item, Vec3 eye) {
  // Keeps the groups apart while distances and sizes stay below it. A solid 5 away gets -1995, a
  // backdrop of size 10 gets -990, and glass 5 away gets -5, with contents at -5.6 and print at
  // -4.4.
  constexpr float kFar = 1000;
  const Shading shading = item.material().shading;
  const float distance = glm::distance(eye, item.bounds.centre());
  if (shading == Shading::Backdrop) return glm::length(item.bounds.size()) - kFar;  // The walls last.
  if (item.opaque()) return distance - 2 * kFar;
  // Within one vessel: the contents, the glass, then what is printed on it.
  const float inward = shading == Shading::Print ? -0.6f : shading == Shading::Glass ? 0 : 0.6f;
  return -distance - inward;
}

}  // namespace

bool DrawItem::opaque() const {
  const Shading shading = material().shading;
  return shading == Shading::Backdrop || shading == Shading::Solid || shading == Shading::Unlit;
}

DrawList collect(const Scene& scene) {
  DrawList list;
  collect(scene.root(), Mat4{1}, list);
  return list;
}

DrawList visibleInOrder(const DrawList& all, const Camera& camera) {
  const Mat4 viewProjection = camera.projection() * camera.view();
  const Vec3 eye = camera.node().position();
  DrawList visible;
  for (const DrawItem& item : all)
    if ((camera.cullingMask >> item.renderer->node().layer & 1) && inFrustum(item.bounds, viewProjection))
      visible.push_back(item);
  // Stable, so items with equal keys keep the order of the scene walk.
  std::stable_sort(visible.begin(), visible.end(), [&](const DrawItem& a, const DrawItem& b) {
    return drawOrder(a, eye) < drawOrder(b, eye);
  });
  return visible;
}

}  // namespace waterlab::render
