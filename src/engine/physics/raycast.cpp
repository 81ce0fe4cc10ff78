/*
 * Tests live colliders one by one in their own space and keeps the closest hit; pick() supplies
 * the ray of the camera at a screen point.
 */
#include "engine/physics/raycast.h"

#include "engine/application.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"

namespace waterlab {

Hit raycast(Scene& scene, const Ray& ray, const RayFilter& filter) {
  auto& colliders = scene.app().processWide<ColliderList>().colliders;
  // Dead references must go first, as the loop dereferences each entry.
  std::erase_if(colliders, [](const Ref<Collider>& collider) { return !collider; });

  Hit nearest;
  for (const Ref<Collider>& collider : colliders) {
    Node& node = collider->node();
    if (!collider->live() || &node == filter.except || !(filter.layers >> node.layer & 1)) continue;
    // The direction is not normalised again, so distances stay in world units: at scale 2 its
    // local length is 0.5, and a face 6 away is still met at 6.
    const Mat4 toLocal = glm::inverse(node.worldMatrix());
    const auto distance =
        collider->intersect({transformPoint(toLocal, ray.origin), toLocal * Vec4(ray.direction, 0)});
    if (distance && *distance <= filter.maxDistance && *distance < nearest.distance)
      nearest = {node, ray.at(*distance), *distance};
  }
  return nearest;
}

Hit pick(Scene& scene, Vec2 point) {
  const Camera* camera = Camera::at(scene, point);
  return camera ? raycast(scene, camera->rayThrough(point)) : Hit{};
}

}  // namespace waterlab
