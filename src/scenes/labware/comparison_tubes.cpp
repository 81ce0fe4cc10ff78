/*
 * Builds numbered comparison tubes with their rack, and cuvettes with their case. Tube and cuvette
 * are glass around a cavity that starts without liquid, while rack and case are solid meshes made
 * anew on each call. `rackPlace` decides where the tubes stand and also where the rack's dividers
 * and numbers go, so a change of spacing reaches all of them.
 */
#include "scenes/labware/comparison_tubes.h"

#include "engine/text/print.h"

namespace waterlab::scenes {

Node& comparisonTube(Node& parent, const Spot& spot, int number) {
  constexpr float kRadius = 0.16f, kNeck = 0.135f;
  // The two surfaces differ in their last point: the glass stops at the rim and stays open, while
  // the contents run to the axis and are closed.
  const auto outline = [](float wall, ProfilePoint end) {
    return Profile{{0, kGlassFoot + wall},
                   {kRadius - wall, kGlassFoot + wall, 0.04f},
                   {kRadius - wall, kTubeHeight - 0.26f, 0.04f},
                   {kNeck - wall, kTubeHeight - 0.2f, 0.04f},
                   {kNeck + 0.02f - wall, kTubeHeight},
                   end};
  };
  static const MeshPtr glass = Shape().lathe(outline(0, {kNeck, kTubeHeight + 0.005f}), 20).mesh();
  static const MeshPtr inside = Shape().lathe(outline(0.015f, {0, kTubeHeight}), 16).mesh();

  // Not static, since each tube carries its own number. The number is printed before the ink
  // changes, so only the graduations are blue.
  Print print;
  print.text(std::to_string(number), {0, 1.2f}, 0.3f);
  print.ink = rgb(0x2d5f8a, 0.9f);
  print.line({-0.25f, kTubeMark}, {0.25f, kTubeMark}, 0.01f).text("50mL", {0, kTubeMark + 0.08f}, 0.085f);
  print.line({-0.12f, kTubeMark / 2}, {0.12f, kTubeMark / 2}, 0.008f)
      .text("25", {0, kTubeMark / 2 + 0.07f}, 0.085f);

  Node& tube = group(parent, spot);
  drawGlass(tube, glass);
  drawPrint(tube, print.onCylinder(kRadius + 0.004f));
  tube.add<Cavity>(inside, kTubeMark, 0.f);
  tube.addChild("Mouth", kUp * kTubeHeight);
  // On the right, unlike the lips of bottles and flasks.
  tube.addChild("Lip", {kNeck + 0.02f, kTubeHeight, 0});
  addGrip(tube, 0.6f, kRadius);
  return tube;
}

Node& tubeRack(Node& parent, const Spot& spot) {
  constexpr float kEnd = kRackBounds.max.x - 0.05f, kDeck = 0.72f;
  Shape shape;
  Print numbers;
  shape.paint(plastic(0xf3f5f4)).box({-kEnd, 0, -0.36f}, {kEnd, 0.1f, 0.36f}, 0.03f);
  shape.box({-kEnd, 0.1f, 0.3f},
            {kEnd, 1.75f, 0.34f});  // A white ground, against which colours are compared.
  shape.paint(plastic(0xd9b27c)).box({-kEnd, kDeck - 0.14f, -0.3f}, {kEnd, kDeck + 0.16f, -0.2f}, 0.02f);
  for (float x : {-kEnd, kEnd}) shape.box({x - 0.05f, 0, -0.36f}, {x + 0.05f, 1, 0.36f}, 0.03f);
  for (int number = 1; number <= 8; ++number) {
    const float x = rackPlace(number).x;
    // Fills the gap to the place on the left, so the first place has none. Places are 0.58 apart,
    // which leaves 0.38 between dividers for a tube 0.32 wide. They keep the wood colour set
    // above.
    if (number > 1) shape.box({x - 0.39f, kDeck, -0.22f}, {x - 0.19f, kDeck + 0.08f, 0.3f});
    numbers.text(std::to_string(number), {x, kDeck + 0.01f}, 0.27f);
  }
  Node& rack = group(parent, spot);
  drawSolid(rack, shape.mesh());
  // Just in front of the bar, whose face is at z = -0.3, so the two do not flicker.
  drawPrint(rack.addChild("Numbers", {0, 0, -0.305f}), numbers.flat());
  return rack;
}

Node& cuvette(Node& parent, const Spot& spot) {
  constexpr float kHalf = 0.14f, kInner = kHalf - 0.02f;
  static const MeshPtr glass =
      Shape().box({-kHalf, kGlassFoot, -kHalf}, {kHalf, kCuvetteHeight, kHalf}, 0.015f).mesh();
  // These stand out 0.005 beyond the clear box on the x sides, so their outer faces do not
  // coincide with it. Light passes clearly along z.
  static const MeshPtr groundFaces =
      Shape()
          .box({-kHalf - 0.005f, kGlassFoot, -kHalf}, {-kInner, kCuvetteHeight, kHalf})
          .box({kInner, kGlassFoot, -kHalf}, {kHalf + 0.005f, kCuvetteHeight, kHalf})
          .mesh();
  static const MeshPtr inside =
      Shape().box({-kInner, 0.03f, -kInner}, {kInner, kCuvetteHeight, kInner}).mesh();
  Node& cuvette = group(parent, spot);
  drawGlass(cuvette, glass, rgb(0xdcebf0, 0.16f));
  drawGlass(cuvette, groundFaces, rgb(0xf2f6f8, 0.7f)).castsShadow = false;
  cuvette.add<Cavity>(inside, 0.55f, 0.f);
  cuvette.addChild("Lip", {-kHalf, kCuvetteHeight, 0});
  addGrip(cuvette, 0.42f, kHalf);
  return cuvette;
}

Node& cuvetteCase(Node& parent, const Spot& spot) {
  Shape shape;
  shape.paint(plastic(0x2f5f8f)).box({-0.56f, 0, -0.32f}, {0.56f, 0.36f, 0.32f}, 0.03f);
  // The case is not hollow: this dark block rises 0.01 above the body and passes for its opening.
  shape.paint(matt(0x24282c)).box({-0.5f, 0.3f, -0.26f}, {0.5f, 0.37f, 0.26f});
  shape.paint(matt(0xffffff)).box({-0.44f, 0.04f, -0.326f}, {0.44f, 0.32f, -0.3f});
  // The lid starts at the top of the back edge and leans 18 degrees away from the viewer.
  shape.at({0, 0.35f, 0.32f}, turn(18, kRight))
      .paint(plastic(0x2f5f8f))
      .box({-0.56f, 0, 0}, {0.56f, 0.6f, 0.06f}, 0.02f);
  Node& box = group(parent, spot);
  drawSolid(box, shape.mesh());
  drawPrint(box.addChild("Name", {0, 0, -0.332f}), Print().text("比色皿", {0, 0.18f}, 0.24f).flat());
  return box;
}

}  // namespace waterlab::scenes
