#pragma once

#include <vector>

#include "engine/graphics/mesh.h"

namespace waterlab::scenes {

// Paints of solids: a colour whose alpha is its gloss.
constexpr Color matt(std::uint32_t hex) { return rgb(hex, 0.05f); }
constexpr Color plastic(std::uint32_t hex) { return rgb(hex, 0.5f); }
constexpr Color glazed(std::uint32_t hex) { return rgb(hex, 0.75f); }
inline constexpr Color kSteel = rgb(0xdde2e6, 1);

// A corner of an outline that is turned on the lathe. Outlines run from the bottom up on the outside.
struct ProfilePoint {
  float radius = 0;
  float y = 0;
  float rounding = 0;
};
using Profile = std::vector<ProfilePoint>;

// Builds one mesh, and so one draw call, from many simple parts.
class Shape {
 public:
  // Both apply to the parts that follow.
  Shape& paint(Color color);
  Shape& at(Vec3 position, Quat rotation = kUpright, Vec3 scale = Vec3{1});

  Shape& lathe(const Profile& profile, int sides = 24);
  Shape& box(Vec3 min, Vec3 max, float rounding = 0);
  Shape& ball(Vec3 centre, Vec3 radii, int sides = 14);
  Shape& rod(Vec3 from, Vec3 to, float radius, int sides = 12);
  // A smooth tube with round ends through `path`; it tapers to `endRadius` if that is given.
  Shape& tube(const std::vector<Vec3>& path, float radius, float endRadius = 0, int sides = 10);
  // A one-sided rectangle that faces cross(up, across). It darkens to `shadeAtBase` along `across`.
  Shape& sheet(Vec3 corner, Vec3 across, Vec3 up, float shadeAtBase = 1);
  Shape& add(const Mesh& mesh);

  // The phase of the particle parts that follow.
  Shape& phase(float phase);

  MeshPtr mesh();

 private:
  // Adds `rows` rows of `columns` vertices, which `vertexAt(row, column)` supplies, and joins them.
  template <class VertexAt>
  void grid(int rows, int columns, VertexAt vertexAt);
  void addVertex(Vertex vertex);
  void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  Mesh mesh_;
  Pose frame_;
  Color paint_{1};
  float phase_ = -1;
};

}  // namespace waterlab::scenes
