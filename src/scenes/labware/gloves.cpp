/*
 * Models first-person hands from tubes and balls: an open hand, an extension of the sleeve, and a
 * marker that points. The two functions that take a side build a right hand, mirror it in x for
 * the left, and make a new mesh at each call. The marker has no parameters, so its one mesh is
 * shared.
 */
#include "scenes/labware/gloves.h"

namespace waterlab::scenes {
namespace {

constexpr Color kCoat = matt(0xf7f8fa);

Vec3 mirrorFor(Side side) { return {side == Side::Right ? 1 : -1, 1, 1}; }

}  // namespace

MeshPtr openHandMesh(Color color, Side side, bool sleeve) {
  constexpr float kLengths[] = {0.62f, 0.68f, 0.63f, 0.52f};
  Shape hand;
  hand.at({0, 0, 0}, kUpright, mirrorFor(side)).paint(color).ball({0, 0, 0}, {0.28f, 0.11f, 0.33f});
  for (int i = 0; i < 4; ++i) {
    // The fingers start at x = -0.183, -0.061, 0.061 and 0.183, and spread because x is scaled up
    // towards their tips.
    const float x = 0.122f * (float(i) - 1.5f);
    hand.tube({{x, 0.01f, 0.15f}, {x * 1.2f, 0.05f, 0.42f}, {x * 1.4f, -0.02f, kLengths[i]}}, 0.07f, 0.052f,
              8);
  }
  hand.tube({{-0.14f, 0, -0.12f}, {-0.36f, -0.01f, 0.02f}, {-0.45f, -0.03f, 0.24f}}, 0.1f, 0.058f, 8);
  hand.ball({0, 0, -0.38f}, {0.2f, 0.11f, 0.3f});
  if (sleeve) hand.paint(kCoat).tube({{0, 0, -0.7f}, {0, -0.2f, -3}}, 0.23f, 0.3f, 14);
  return hand.mesh();
}

MeshPtr forearmMesh(float radius, Side side) {
  const Vec3 along = glm::normalize(Vec3{0.75f, 0.06f, -0.6f});
  // Wrist and direction repeat those of `modelHand` and must change with them, or sleeve and cuff
  // come apart. This piece starts 0.8 along the arm, just inside the cuff, which ends at 0.9.
  const Vec3 wrist{std::max(radius + 0.15f, 0.46f) + 0.06f, -0.07f, -0.14f};
  return Shape()
      .at({0, 0, 0}, kUpright, mirrorFor(side))
      .paint(kCoat)
      .tube({wrist + along * 0.8f, wrist + along * 1.7f, wrist + along * 3.2f - kUp * 1.6f}, 0.245f, 0.33f,
            14)
      .mesh();
}

MeshPtr pointingHandMesh() {
  static const MeshPtr mesh = [] {
    Shape hand;
    hand.paint(plastic(0xffb52e)).tube({{0, 0.05f, 0}, {0, 0.55f, 0}}, 0.052f, 0.068f, 8);
    hand.ball({0.14f, 0.6f, 0.02f}, {0.22f, 0.21f, 0.11f}, 12);
    for (float x : {0.115f, 0.215f, 0.305f})
      hand.tube({{x, 0.55f, -0.03f}, {x, 0.36f + x * 0.2f, -0.05f}}, 0.056f, 0, 8);
    hand.tube({{0.02f, 0.68f, -0.03f}, {-0.13f, 0.56f, -0.05f}, {-0.14f, 0.42f, -0.05f}}, 0.07f, 0.05f, 8);
    return hand.paint(plastic(0xe2611c)).rod({0.14f, 0.76f, 0.02f}, {0.14f, 0.88f, 0.02f}, 0.16f).mesh();
  }();
  return mesh;
}

}  // namespace waterlab::scenes
