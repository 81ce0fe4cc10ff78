/*
 * Builds the props for weighing and handling solids: a group node at the given spot, a painted
 * mesh on it, and grips or empty children where a point is needed. Static meshes are built on the
 * first call and shared by later ones, so nothing in them may depend on the arguments. The balance
 * and its readings agree on the place of the display through the pose of the panel.
 */
#include "scenes/labware/solids.h"

#include "engine/text/print.h"
#include "scenes/labware/bottles.h"

namespace waterlab::scenes {
namespace {

// The sloping control panel of the balance, facing -z.
Pose controlPanel() { return {{0, 0.25f, -0.62f}, turn(52, kRight)}; }

// `at` is measured in the plane of the panel. The offset of -0.05 puts the print just in front of
// the display, whose face is at -0.043; a thicker display would hide it.
Node& onControlPanel(Node& parent, const std::string& name, Vec2 at, MeshPtr print) {
  const Pose panel = controlPanel();
  Node& node = parent.addChild(name, panel.position + panel.rotation * Vec3{at, -0.05f}, panel.rotation);
  drawPrint(node, std::move(print));
  return node;
}

Node& solid(Node& parent, const Spot& spot, MeshPtr mesh) {
  Node& node = group(parent, spot);
  drawSolid(node, std::move(mesh));
  return node;
}

}  // namespace

Node& balance(Node& parent, const Spot& spot) {
  Shape shape;
  shape.paint(plastic(0xeceeea)).box({-0.66f, 0.03f, -0.42f}, {0.66f, 0.38f, 0.82f}, 0.05f);
  shape.box({-0.66f, 0, -0.82f}, {0.66f, 0.11f, 0.82f}, 0.04f);
  // The outline ends at y = 0, so `kBalancePan` is the middle of the pan's surface. The stem
  // starts at 0.46 - 0.09 = 0.37, just inside the housing, whose top is at 0.38.
  shape.at(kBalancePan)
      .paint(kSteel)
      .lathe({{0.1f, -0.09f}, {0.1f, -0.04f}, {0.5f, -0.03f}, {0.5f, 0}, {0, 0}}, 28);
  shape.at(controlPanel().position, controlPanel().rotation);
  shape.paint(plastic(0x3d5a73)).box({-0.64f, -0.23f, -0.035f}, {0.64f, 0.23f, 0.1f}, 0.02f);
  shape.paint(matt(0xcfe3c2)).box({-0.56f, -0.07f, -0.043f}, {0.26f, 0.18f, 0});
  for (float y : {-0.07f, 0.07f})
    shape.paint(plastic(0xe9a23b)).box({0.34f, y, -0.055f}, {0.56f, y + 0.1f, 0}, 0.015f);
  Node& balance = solid(parent, spot, shape.mesh());
  Print name;
  name.ink = rgb(0xffffff);
  onControlPanel(balance, "Name", {-0.15f, -0.15f}, name.text("电子天平", {0, 0}, 0.11f).flat());
  return balance;
}

// The text is fixed once it is printed, so each further reading is a node of its own.
Node& balanceReading(Node& parent, const std::string& name, const std::string& text) {
  return onControlPanel(parent, name, {0.22f, 0.06f}, Print().text(text, {0, 0}, 0.2f, 1).flat());
}

Node& weighingPaper(Node& parent, const Spot& spot) {
  static const MeshPtr mesh = [] {
    Shape shape;
    // The halves meet at the crease and tilt in opposite directions, so that both outer edges rise
    // by about 0.05 and the paper forms a trough.
    for (float side : {-1.f, 1.f})
      shape.at(kUp * 0.006f, turn(-10 * side, kRight))
          .paint(matt(side < 0 ? 0xf1e9cf : 0xe6dcbd))
          .box({-0.33f, 0, std::min(0.f, side * 0.3f)}, {0.33f, 0.004f, std::max(0.f, side * 0.3f)});
    return shape.mesh();
  }();
  Node& paper = solid(parent, spot, mesh);
  paper.addChild("Lip", {-0.33f, 0.01f, 0});
  paper.addChild("Grip", {0.36f, -0.1f, 0}).add<Grip>(0.03f);
  return paper;
}

Node& heapOfPowder(Node& parent, const Spot& spot) {
  // The outline does not start on the axis, so the heap has no underside.
  static const MeshPtr mesh =
      Shape()
          .paint(matt(0xffffff))
          .lathe({{0.17f, 0.01f}, {0.1f, 0.07f}, {0.03f, 0.13f, 0.03f}, {0, 0.13f}}, 12)
          .mesh();
  return solid(parent, spot, mesh);
}

Node& shallowDish(Node& parent, const Spot& spot) {
  // The outline climbs the outside, crosses the lip and comes down inside. There the same rule for
  // normals makes them point inwards and up, so the hollow is lit correctly.
  static const MeshPtr mesh =
      Shape()
          .paint(glazed(0x35597a))
          .lathe({{0.36f, 0}, {0.45f, 0.1f, 0.02f}, {0.43f, 0.11f}, {0.35f, kDishFloor}, {0, kDishFloor}}, 28)
          .mesh();
  return solid(parent, spot, mesh);
}

Node& glassBead(Node& parent, const Spot& spot) {
  static const MeshPtr mesh = Shape().paint(glazed(0xdff3f6)).ball({0, 0, 0}, Vec3{kBeadRadius}, 10).mesh();
  Node& bead = group(parent, spot);
  drawSolid(bead, mesh).castsShadow = false;
  return bead;
}

Node& forceps(Node& parent, const Spot& spot) {
  static const MeshPtr mesh = [] {
    Shape shape;
    // At the tips the inner surfaces are 0.06 - 0.012 = 0.048 from the middle, a little less than
    // the bead's radius of 0.055, so they touch it. At the top the arms overlap and look joined.
    for (float side : {-1.f, 1.f})
      shape.paint(kSteel).tube({{side * 0.06f, 0, 0}, {side * 0.07f, 0.4f, 0}, {side * 0.015f, 1, 0}}, 0.012f,
                               0.025f, 6);
    return shape.mesh();
  }();
  Node& forceps = solid(parent, spot, mesh);
  addGrip(forceps, 0.7f, 0.05f);
  return forceps;
}

Node& darkHood(Node& parent, const Spot& spot) {
  constexpr float kRadius = 0.56f, kTop = 1.42f;
  // The outline starts at the wall and leaves the bottom open, so the hood can go over something.
  Node& hood =
      solid(parent, spot,
            Shape().paint(matt(0x2a2e35)).lathe({{kRadius, 0}, {kRadius, kTop, 0.08f}, {0, kTop}}).mesh());
  stickLabel(hood, "避光", kRadius, 0.75f, {0.8f, 0.45f});
  addGrip(hood, 0.9f, kRadius);
  return hood;
}

}  // namespace waterlab::scenes
