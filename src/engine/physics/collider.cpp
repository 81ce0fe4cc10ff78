/*
 * Finds where a ray enters a box or a triangle mesh. Both shapes run the same slab test against a
 * box: for BoxCollider it is the answer, for MeshCollider a quick way to skip the triangles.
 * Loading a collider also enters it in the process-wide list that raycast() walks.
 */
#include "engine/physics/collider.h"

#include "engine/application.h"

namespace waterlab {
namespace {

struct Span {
  float enter = -kInfinity;
  float leave = kInfinity;
};

std::optional<Span> passThrough(const Bounds& box, const Ray& ray) {
  Span span;
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis], direction = ray.direction[axis];
    // A ray parallel to these two faces never crosses them, and dividing would give 0/0 for an
    // origin on a face.
    if (direction == 0) {
      if (origin < box.min[axis] || origin > box.max[axis]) return std::nullopt;
      continue;
    }
    const float a = (box.min[axis] - origin) / direction, b = (box.max[axis] - origin) / direction;
    span = {std::max(span.enter, std::min(a, b)), std::min(span.leave, std::max(a, b))};
  }
  // An origin inside still passes: a box from 2 to 4 met from 3 gives enter -1, leave 1.
  // MeshCollider needs that, as triangles may lie ahead; BoxCollider refuses the negative enter.
  return span.enter <= span.leave && span.leave >= 0 ? std::optional(span) : std::nullopt;
}

// Möller-Trumbore, front faces only.
std::optional<float> hitTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 ab = b - a, ac = c - a, p = glm::cross(ray.direction, ac);
  const float determinant = glm::dot(ab, p);
  // Positive only when the ray runs against the normal ab x ac, so back faces and edge-on
  // triangles drop out.
  if (determinant < 1e-10f) return std::nullopt;
  const Vec3 s = ray.origin - a, q = glm::cross(s, ab);
  // u and v stay multiplied by the determinant, hence the comparison with it instead of 1.
  const float u = glm::dot(s, p), v = glm::dot(ray.direction, q), distance = glm::dot(ac, q) / determinant;
  if (u < 0 || v < 0 || u + v > determinant || distance < 0) return std::nullopt;
  return distance;
}

}  // namespace

void Collider::onLoad() { app().processWide<ColliderList>().colliders.emplace_back(this); }

std::optional<float> BoxCollider::intersect(const Ray& ray) const {
  const auto span = passThrough(box_, ray);
  return span && span->enter >= 0 ? std::optional(span->enter) : std::nullopt;
}

std::optional<float> MeshCollider::intersect(const Ray& ray) const {
  if (!passThrough(mesh_->bounds, ray)) return std::nullopt;
  const auto corner = [&](std::size_t i) { return mesh_->vertices[mesh_->indices[i]].position; };
  std::optional<float> nearest;
  for (std::size_t i = 0; i < mesh_->indices.size(); i += 3) {
    const auto distance = hitTriangle(ray, corner(i), corner(i + 1), corner(i + 2));
    if (distance && (!nearest || *distance < *nearest)) nearest = distance;
  }
  return nearest;
}

}  // namespace waterlab
