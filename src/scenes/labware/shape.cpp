/*
 * Builds one triangle mesh out of simple solids. The parts compute vertices and normals in their
 * own coordinates; `grid` joins them, `addVertex` applies the current pose, paint and phase, and
 * `addTriangle` settles the winding. Pose, paint and phase stay in force until they are set again,
 * so the order of chained calls matters. `add` sends a finished mesh through the same two steps,
 * and `rod` builds on that.
 */
#include "scenes/labware/shape.h"

namespace waterlab::scenes {
namespace {

struct RingOfLathe {
  Vec2 point, normal;
};

template <class Point>
Point bezier(Point a, Point control, Point b, float t) {
  return blend(blend(a, control, t), blend(control, b, t), t);
}

std::vector<Vec2> roundCorners(const Profile& profile) {
  constexpr int kPieces = 3;
  const auto pointAt = [&](std::size_t i) { return Vec2{profile[i].radius, profile[i].y}; };
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < profile.size(); ++i) {
    const Vec2 corner = pointAt(i);
    if (profile[i].rounding == 0 || i == 0 || i + 1 == profile.size()) {
      points.push_back(corner);
      continue;
    }
    const auto towards = [&](Vec2 other) {
      // The rounding is the distance from the corner at which the curve begins: 0.05 on a side of
      // 0.2 gives a fraction of 0.25. Staying below half keeps the curves at both ends of a side
      // from meeting or crossing.
      return blend(corner, other, std::min(0.49f, profile[i].rounding / glm::distance(corner, other)));
    };
    for (int piece = 0; piece <= kPieces; ++piece)
      points.push_back(
          bezier(towards(pointAt(i - 1)), corner, towards(pointAt(i + 1)), float(piece) / kPieces));
  }
  return points;
}

// A sharp corner gets two rings, one for each side. At a soft one the longer side decides the normal.
std::vector<RingOfLathe> ringsOf(const std::vector<Vec2>& points) {
  constexpr float kSoftCorner = 0.6f;  // A cosine.
  // A side that goes straight up, (0, 1), gives (1, 0), which points outwards; a reversed outline
  // would be inside out. There must be at least two points, and neighbours must differ.
  const auto sideNormal = [&](std::size_t i) {
    const Vec2 along = points[i + 1] - points[i];
    return Vec2{along.y, -along.x};
  };
  std::vector<RingOfLathe> rings;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 below = sideNormal(i > 0 ? i - 1 : i), above = sideNormal(i + 1 < points.size() ? i : i - 1);
    // At the two ends of the outline both normals are the same, so they get one ring. A plain
    // cylinder of four points gets 1 + 2 + 2 + 1 = 6 rings.
    if (glm::dot(glm::normalize(below), glm::normalize(above)) > kSoftCorner) {
      rings.push_back({points[i], glm::normalize(below + above)});
    } else {
      rings.push_back({points[i], glm::normalize(below)});
      rings.push_back({points[i], glm::normalize(above)});
    }
  }
  return rings;
}

// The inner path points only pull at the curve, which runs from the middle of one segment to the
// middle of the next. A path of two points stays straight.
std::vector<Vec3> smoothed(const std::vector<Vec3>& path) {
  const int pieces = path.size() > 4 ? 6 : 4;
  std::vector<Vec3> points{path.front()};
  for (std::size_t i = 1; i + 1 < path.size(); ++i) {
    const Vec3 from = (path[i - 1] + path[i]) / 2.f, to = (path[i] + path[i + 1]) / 2.f;
    // Later curves skip their first point, because the curve before has already ended there. Three
    // path points thus make 1 + 5 + 1 = 7.
    for (int piece = i == 1 ? 0 : 1; piece <= pieces; ++piece)
      points.push_back(bezier(from, path[i], to, float(piece) / float(pieces)));
  }
  points.push_back(path.back());
  return points;
}

Vec3 around(int side, int sides) {
  const float angle = 2 * kPi * float(side) / float(sides);
  return {std::sin(angle), 0, std::cos(angle)};
}

}  // namespace

Shape& Shape::paint(Color color) { return paint_ = color, *this; }

Shape& Shape::at(Vec3 position, Quat rotation, Vec3 scale) {
  return frame_ = {position, rotation, scale}, *this;
}

Shape& Shape::phase(float phase) { return phase_ = phase, *this; }

void Shape::addVertex(Vertex vertex) {
  vertex.position = frame_.position + frame_.rotation * (vertex.position * frame_.scale);
  // Normals are divided by the scale to stay perpendicular to a stretched surface: a scale of (2,
  // 1, 1) turns (1, 1, 0) into (0.5, 1, 0). No component of the scale may be zero.
  vertex.normal = glm::normalize(frame_.rotation * (vertex.normal / frame_.scale));
  vertex.color *= paint_;
  if (phase_ >= 0) vertex.uv.x = phase_;
  mesh_.vertices.push_back(vertex);
  mesh_.bounds.include(vertex.position);
}

// Wound to agree with the normals, so no part need care about its own winding or about mirroring.
void Shape::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vertex &va = mesh_.vertices[a], &vb = mesh_.vertices[b], &vc = mesh_.vertices[c];
  const Vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
  // Drops triangles without area, which have no direction to compare: those at the poles of a
  // ball, on the axis of a lathe and between the two rings of a sharp corner.
  if (glm::dot(face, face) < 1e-16f) return;
  if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// Calls `vertexAt` once per vertex, row by row and from the first column to the last; `tube`
// depends on this order.
template <class VertexAt>
void Shape::grid(int rows, int columns, VertexAt vertexAt) {
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const auto here = std::uint32_t(mesh_.vertices.size()), below = here - std::uint32_t(columns);
      addVertex(vertexAt(row, column));
      if (row == 0 || column == 0) continue;
      addTriangle(below - 1, below, here);
      addTriangle(below - 1, here, here - 1);
    }
  }
}

Shape& Shape::lathe(const Profile& profile, int sides) {
  const std::vector<RingOfLathe> rings = ringsOf(roundCorners(profile));
  // One column more than there are sides: the last lies on the first, but has u = 1 instead of 0.
  grid(int(rings.size()), sides + 1, [&](int row, int side) {
    const RingOfLathe& ring = rings[row];
    const Vec3 outward = around(side, sides);
    return Vertex{outward * ring.point.x + kUp * ring.point.y,
                  outward * ring.normal.x + kUp * ring.normal.y,
                  {float(side) / float(sides), ring.point.y}};
  });
  return *this;
}

Shape& Shape::box(Vec3 min, Vec3 max, float rounding) {
  const int lines = rounding > 0 ? 4 : 2;
  const auto line = [&](int axis, int i) {
    const float inset = i == 0 || i == lines - 1 ? 0 : rounding;
    return i < lines / 2 ? min[axis] + inset : max[axis] - inset;
  };
  for (int face = 0; face < 6; ++face) {
    const int axis = face / 2, u = (axis + 1) % 3, v = (axis + 2) % 3;
    grid(lines, lines, [&](int row, int column) {
      Vertex vertex{.normal = Vec3{0}};
      vertex.position[axis] = face % 2 ? max[axis] : min[axis];
      vertex.position[u] = line(u, row);
      vertex.position[v] = line(v, column);
      vertex.normal[axis] = face % 2 ? 1 : -1;
      if (rounding == 0) return vertex;
      // The nearest point of an inner box that is smaller by the rounding on every side, so the
      // rounding may be at most half the shortest edge. In a box from 0 to 1 with a rounding of
      // 0.1, the corner (1, 1, 1) has its core at 0.9 and moves to about 0.958 on each axis.
      const Vec3 core = glm::clamp(vertex.position, min + rounding, max - rounding);
      vertex.normal = glm::normalize(vertex.position - core);
      vertex.position = core + vertex.normal * rounding;
      return vertex;
    });
  }
  return *this;
}

Shape& Shape::ball(Vec3 centre, Vec3 radii, int sides) {
  const int rings = sides * 2 / 3;
  grid(rings + 1, sides + 1, [&](int ring, int side) {
    const float angle = kPi * float(ring) / float(rings);
    const Vec3 direction = around(side, sides) * std::sin(angle) - kUp * std::cos(angle);
    return Vertex{centre + direction * radii, direction / radii};
  });
  return *this;
}

Shape& Shape::rod(Vec3 from, Vec3 to, float radius, int sides) {
  const float length = glm::distance(from, to);
  // A separate shape, so that the rod's pose combines with the current one instead of replacing
  // it. It is left unpainted, since `add` applies the current paint.
  Shape rod;
  rod.at(from, turnBetween(kUp, to - from))
      .lathe({{0, 0}, {radius, 0}, {radius, length}, {0, length}}, sides);
  return add(rod.mesh_);
}

Shape& Shape::tube(const std::vector<Vec3>& path, float radius, float endRadius, int sides) {
  constexpr int kCapRings = 2;
  const std::vector<Vec3> points = smoothed(path);
  const int last = int(points.size()) - 1;
  Quat frame = turnBetween(kUp, points[1] - points[0]);
  grid(last + 1 + 2 * kCapRings, sides + 1, [&](int row, int side) {
    const int i = std::clamp(row - kCapRings, 0, last);
    // Carries the frame on from the row before, turning it only as far as the path bends, so that
    // the tube does not twist. Once per row is enough.
    if (side == 0)
      frame = turnBetween(frame * kUp, points[std::min(i + 1, last)] - points[std::max(i - 1, 0)]) * frame;
    // Zero along the path itself. Rows 0 and 1 stay at the first point with -90 and -45 degrees,
    // the last two at the last point with 45 and 90, which closes the ends with domes.
    const float cap = kPi / 2 * float(row - kCapRings - i) / kCapRings;
    const Vec3 normal = frame * (around(side, sides) * std::cos(cap) + kUp * std::sin(cap));
    const float along = float(i) / float(last);
    return Vertex{points[i] + normal * blend(radius, endRadius > 0 ? endRadius : radius, along),
                  normal,
                  {float(side) / float(sides), along}};
  });
  return *this;
}

Shape& Shape::sheet(Vec3 corner, Vec3 across, Vec3 up, float shadeAtBase) {
  grid(2, 2, [&](int row, int column) {
    return Vertex{corner + across * float(column) + up * float(row),
                  glm::cross(up, across),
                  {column, row},
                  {Vec3{row == 0 ? shadeAtBase : 1}, 1}};
  });
  return *this;
}

Shape& Shape::add(const Mesh& mesh) {
  const auto first = std::uint32_t(mesh_.vertices.size());
  for (const Vertex& vertex : mesh.vertices) addVertex(vertex);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
    addTriangle(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
  return *this;
}

// Moves the vertices out instead of copying them, so call it once, after the last part.
MeshPtr Shape::mesh() { return std::make_shared<Mesh>(std::move(mesh_)); }

}  // namespace waterlab::scenes
