/*
 * Rebuilds a four-sided tube whenever its path, taken in object space, has changed. Each point
 * gets a ring of four vertices, and two triangles per side join neighbouring rings. The result is
 * a new mesh each time, since a shared one must not change.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/core/node.h"

namespace waterlab {

void LineRenderer::lateUpdate() {
  constexpr std::uint32_t kSides = 4;
  std::vector<Vec3> path;
  for (Vec3 point : points) path.push_back(node().toLocal(point));
  // Equal neighbours would leave a step without a direction to turn to.
  path.erase(std::unique(path.begin(), path.end()), path.end());
  if (path == drawn_) return;
  drawn_ = path;

  Mesh cord;
  Quat frame = kUpright;
  for (std::uint32_t i = 0; i < path.size(); ++i) {
    // Turning the previous frame onwards keeps the rings from twisting. The last point has no next
    // one and keeps the last direction.
    if (i + 1 < path.size()) frame = turnBetween(frame * kUp, path[i + 1] - path[i]) * frame;
    for (std::uint32_t side = 0; side < kSides; ++side) {
      const Vec3 outward = frame * turn(360.f * float(side) / kSides, kUp) * kForward;
      cord.vertices.push_back({path[i] + outward * width_ / 2.f, outward});
      cord.bounds.include(cord.vertices.back().position);
      // The ring closes on itself: for i = 1 and side 3, here is 7 and next is 4.
      const std::uint32_t here = i * kSides + side, next = i * kSides + (side + 1) % kSides;
      if (i > 0)
        cord.indices.insert(cord.indices.end(),
                            {here - kSides, next - kSides, next, here - kSides, next, here});
    }
  }
  mesh = std::make_shared<Mesh>(std::move(cord));
}

}  // namespace waterlab
