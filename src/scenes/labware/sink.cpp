/*
 * Builds a sink, its taps and the pegboard behind it, all in the coordinates of the sink's origin.
 * Both taps come from one function and differ only in the place of the spout, from which the neck,
 * valve and nozzle are derived. The sizes come from the header's constants, so bowl, rim and taps
 * move together when those change.
 */
#include "scenes/labware/sink.h"

namespace waterlab::scenes {
namespace {

Node& tap(Node& parent, const Spot& spot, Vec3 spout) {
  const Vec3 foot{spout.x, 0, kSinkSize.y / 2 + 0.45f};
  const auto at = [&](float y, float z) { return Vec3{spout.x, y, z}; };
  const float arch = spout.y + 0.75f;
  const Vec3 valve = foot + Vec3{0.34f, 0.55f, 0};
  Shape shape;
  // The neck rises at the foot and comes forward to the spout; for the high one it peaks at 3.85 +
  // 0.75 = 4.6. It ends 0.2 above the spout, where the nozzle hides its round end.
  shape.paint(kSteel).tube(
      {foot, at(spout.y - 0.6f, foot.z), at(arch, foot.z), at(arch, spout.z), spout + kUp * 0.2f}, 0.085f,
      0.075f, 12);
  shape.rod(foot + kUp * 0.55f, valve, 0.07f)
      .at(spout)
      .lathe({{0, 0}, {0.05f, 0}, {0.09f, 0.2f}, {0.09f, 0.28f}}, 12);
  shape.at(foot).lathe({{0.24f, 0}, {0.22f, 0.08f}, {0.14f, 0.12f}, {0.14f, 0.8f, 0.05f}, {0.08f, 0.86f}},
                       16);
  shape.at(valve).paint(plastic(0x2c9a5b)).rod({0, 0, 0}, {0.1f, 0, 0}, 0.1f);
  for (Vec3 spoke : {kUp, kForward})
    shape.tube({kRight * 0.06f - spoke * 0.2f, kRight * 0.06f + spoke * 0.2f}, 0.05f, 0, 8);

  Node& tap = group(parent, spot);
  drawSolid(tap, shape.mesh());
  tap.addChild("Spout", spout);
  return tap;
}

}  // namespace

Node& basin(Node& parent, const Spot& spot) {
  constexpr float kRim = 0.14f;
  const Vec2 half = kSinkSize / 2.f;
  Shape shape, rim;
  for (Shape* part : {&shape, &rim}) part->paint(glazed(0xf4f6f6));
  // Each side is built as if it were the back one and then turned by a quarter. Odd sides swap the
  // half sizes: 1.9 wide at a distance of 1.3 becomes 1.3 wide at 1.9.
  for (int side = 0; side < 4; ++side) {
    const Vec2 reach = side % 2 ? Vec2{half.y, half.x} : half;
    shape.at({0, 0, 0}, turn(90 * float(side), kUp));
    shape.sheet({-reach.x, kSinkFloor, reach.y - 0.01f}, kRight * 2.f * reach.x, -kUp * kSinkFloor, 0.8f);
    rim.at({0, 0, 0}, turn(90 * float(side), kUp))
        .box({-reach.x - kRim, -0.06f, reach.y - 0.03f}, {reach.x + kRim, 0.04f, reach.y + kRim}, 0.035f);
  }
  // This also resets the rotation left by the last wall. The drain below uses the same pose.
  shape.at(kUp * kSinkFloor)
      .paint(glazed(0xc9d0d3))
      .sheet({-half.x, 0, -half.y}, kRight * kSinkSize.x, kForward * kSinkSize.y);
  shape.paint(kSteel)
      .lathe({{0.32f, 0}, {0.28f, 0.02f}, {0.2f, 0.01f}}, 16)
      .paint(matt(0x33393d))
      .lathe({{0.2f, 0.01f}, {0, 0.01f}}, 16);
  // The returned node holds only the rim. The bowl is placed separately under the parent, so
  // moving or hiding the returned node leaves the bowl as it is.
  Node& basin = group(parent, spot);
  drawSolid(basin, rim.mesh()).castsShadow = false;
  // Beside the rim, not under it: a glow would also outline the part of the bowl that the bench hides.
  drawSolid(group(parent, {"Bowl", spot.at, spot.rotation}), shape.mesh()).castsShadow = false;
  return basin;
}

Node& highTap(Node& parent, const Spot& spot) { return tap(parent, spot, kHighSpout); }

Node& lowTap(Node& parent, const Spot& spot) { return tap(parent, spot, kLowSpout); }

Node& dryingBoard(Node& parent, const Spot& spot) {
  constexpr float kBack = kSinkSize.y / 2 + 1.15f;
  Shape shape;
  shape.paint(matt(0x9db8c6))
      .box({-2.2f, 0, kBack}, {2.9f, 5.2f, kBack + 0.12f}, 0.04f)
      .paint(matt(0xe8eef0));
  // The pegs rise as they come forward. The gap between -0.1 and 1.7 lies behind the high tap,
  // which stands at x = 0.9.
  for (float y : {3.2f, 4.3f})
    for (float x : {-1.7f, -0.9f, -0.1f, 1.7f, 2.4f})
      shape.tube({{x, y, kBack}, {x, y + 0.3f, kBack - 0.35f}}, 0.04f, 0, 6);
  Node& board = group(parent, spot);
  board.add<MeshRenderer>(shape.mesh(), Material{.shading = Shading::Backdrop});
  return board;
}

}  // namespace waterlab::scenes
