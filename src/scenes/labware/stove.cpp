/*
 * Builds an electric stove and the wire gauze that goes with it. The stove's meshes are static and
 * shared by all stoves, while its knob, glow and plate are separate child nodes, so that each
 * stove can be turned on or switched off by itself.
 */
#include "scenes/labware/stove.h"

#include "engine/text/print.h"

namespace waterlab::scenes {

Node& stove(Node& parent, const Spot& spot) {
  constexpr float kFront = -0.8f;
  constexpr Vec3 kLamp{0.12f, 0.25f, kFront};
  static const MeshPtr body = [&] {
    Shape shape;
    shape.paint(glazed(0xe9e6dc)).box({-0.8f, 0.06f, kFront}, {0.8f, 0.44f, 0.8f}, 0.06f);
    shape.paint(kSteel).lathe({{0.72f, 0.43f}, {0.7f, 0.48f, 0.02f}, {0.6f, 0.48f}});
    // The plate is wider than the opening of the steel ring, 0.63 against 0.6, and starts below
    // the ring's top, so no gap shows between them.
    shape.paint(plastic(0x2b2e33)).lathe({{0.63f, 0.46f}, {0.63f, kStoveTop, 0.02f}, {0, kStoveTop}});
    for (float x : {-0.62f, 0.62f})
      for (float z : {-0.62f, 0.62f}) shape.rod({x, 0, z}, {x, 0.08f, z}, 0.09f, 8);
    return shape.paint(plastic(0x5c1e18)).ball(kLamp, Vec3{0.04f}, 8).mesh();
  }();
  static const MeshPtr knob = Shape()
                                  .paint(plastic(0x2b2e33))
                                  .rod({0, 0, 0}, {0, 0, -0.08f}, 0.12f, 16)
                                  .paint(plastic(0xffffff))
                                  .box({-0.014f, 0, -0.09f}, {0.014f, 0.11f, -0.07f})
                                  .mesh();
  // One mesh for the hot ring and the lit lamp, so they appear together. The ring floats 0.004
  // above the plate, and the ball is a little larger than the dark lamp that it covers.
  static const MeshPtr glow = Shape()
                                  .paint(rgb(0xff6a28))
                                  .lathe({{0.59f, kStoveTop + 0.004f}, {0.48f, kStoveTop + 0.004f}})
                                  .ball(kLamp, Vec3{0.048f}, 8)
                                  .mesh();
  static const MeshPtr name = Print().text("电炉", {-0.38f, 0.25f}, 0.22f).flat();

  Node& stove = group(parent, spot);
  drawSolid(stove, body);
  drawPrint(stove.addChild("Name", {0, 0, kFront - 0.005f}), name);
  drawSolid(stove.addChild("Knob", {0.48f, 0.25f, kFront}), knob);
  stove.addChild("Glow").hide().add<MeshRenderer>(glow, Material{.shading = Shading::Unlit});
  // An empty node at the height of the top surface.
  stove.addChild("Plate", kUp * kStoveTop);
  return stove;
}

Node& wireGauze(Node& parent, const Spot& spot) {
  constexpr float kHalf = 0.66f, kWire = 0.008f;
  Shape shape;
  shape.paint(plastic(0x9aa2a8));
  // Makes 15 wires each way, 0.66 / 7 = 0.094 apart, with the outermost centred on the edges.
  for (int i = -7; i <= 7; ++i) {
    const float at = kHalf * float(i) / 7;
    shape.box({at - kWire, 0, -kHalf}, {at + kWire, 0.012f, kHalf});
    shape.box({-kHalf, 0, at - kWire}, {kHalf, 0.012f, at + kWire});
  }
  shape.paint(matt(0xe9e6df)).lathe({{0.47f, 0}, {0.46f, kGauzeThickness}, {0, kGauzeThickness}});
  Node& gauze = group(parent, spot);
  drawSolid(gauze, shape.mesh());
  return gauze;
}

}  // namespace waterlab::scenes
