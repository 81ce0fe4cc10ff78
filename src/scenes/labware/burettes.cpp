/*
 * Builds two kinds of burette and the parts of the stand that holds them. Both kinds start from
 * `buretteTube` and add their own closure at kValveHeight. `buretteHeight` places the marks as
 * well as the liquid, so readings agree with what is drawn. The stand's parts share one origin
 * beneath the burette and meet through kRodOffset and kClampHeight, so they fit only when placed
 * at the same spot.
 */
#include "scenes/labware/burettes.h"

#include "engine/text/print.h"

namespace waterlab::scenes {
namespace {

constexpr float kRadius = 0.095f;
// Above the bench, not the tip. A burette whose tip is at 1.4 is gripped 2.35 up its length,
// between the marks for 15 and 16 mL.
constexpr float kClampHeight = 3.75f;

MeshPtr scale() {
  Print print;
  // Counting whole tenths keeps the tests below exact, which steps of 0.1f would not.
  for (int tenth = 0; tenth <= 250; ++tenth) {
    const float y = buretteHeight(float(tenth) / 10);
    const bool whole = tenth % 10 == 0;
    // Whole millilitres are tested first, since they are multiples of five tenths as well. Tenth
    // 20 gets the longest line and a number, 15 the middle one, 13 the shortest.
    const float end = whole ? 0.008f : tenth % 5 == 0 ? -0.012f : -0.034f;
    print.line({-0.08f, y}, {end, y}, whole ? 0.0042f : 0.003f);
    if (whole) print.text(std::to_string(tenth / 10), {0.014f, y}, 0.072f, 0);
  }
  return print.text("mL", {0, buretteHeight(-1.2f)}, 0.07f).onCylinder(kRadius + 0.002f);
}

Node& buretteTube(Node& parent, const Spot& spot) {
  // The tip loses only half the wall: a full 0.012 off its 0.016 would leave almost no bore.
  const auto outline = [](float wall) {
    return Profile{{0.016f - wall / 2, 0},
                   {0.036f - wall, 0.26f, 0.05f},
                   {0.036f - wall, 0.68f, 0.04f},
                   {kRadius - wall, 0.84f, 0.05f},
                   {kRadius - wall, kBuretteLength - 0.03f}};
  };
  static const MeshPtr glass = [&] {
    Profile outer = outline(0);
    outer.insert(outer.end(), {{kRadius + 0.018f, kBuretteLength}, {kRadius - 0.01f, kBuretteLength}});
    return Shape().lathe(outer, 20).mesh();
  }();
  static const MeshPtr inside = Shape().lathe(outline(0.012f), 20).mesh();
  static const MeshPtr marks = scale();

  Node& burette = group(parent, spot);
  drawGlass(burette, glass, rgb(0xf0f6f8, 0.2f));
  drawPrint(burette, marks);
  // Up to the zero mark, at 4.65.
  burette.add<Cavity>(inside, buretteHeight(0), 0.04f);
  burette.addChild("Tip");
  burette.addChild("Mouth", kUp * kBuretteLength);
  addGrip(burette, 3.2f, kRadius);
  return burette;
}

}  // namespace

Node& acidBurette(Node& parent, const Spot& spot, const std::string& stopcock) {
  // Lies across the narrow part of the tube, and is wide enough for the plug, 0.05 in radius, to
  // turn inside it.
  static const MeshPtr barrel =
      Shape().rod({-0.13f, kValveHeight, 0}, {0.13f, kValveHeight, 0}, 0.075f).mesh();
  // The plug is modelled upside down, since closed is half a turn about z.
  static const MeshPtr plug = Shape()
                                  .paint(plastic(0xf4f4f0))
                                  .rod({-0.2f, 0, 0}, {0.17f, 0, 0}, 0.05f)
                                  .paint(plastic(0x1f6fd0))
                                  .rod({0.15f, 0, 0}, {0.2f, 0, 0}, 0.068f)
                                  .box({-0.34f, -0.035f, -0.2f}, {-0.18f, 0.035f, 0.2f}, 0.03f)
                                  .mesh();
  Node& burette = buretteTube(parent, spot);
  drawGlass(burette, barrel, kFrostedGlass);
  // The quaternion is written with w first, so this is the closed position. The half turn brings
  // the handle from -x to +x, where it lies crosswise; a further quarter turn about x stands it
  // along the tube.
  drawSolid(burette.addChild(stopcock, kUp * kValveHeight, Quat{0, 0, 0, 1}), plug);
  return burette;
}

Node& alkalineBurette(Node& parent, const Spot& spot, const std::string& bead) {
  // Covers the narrow glass from 0.23 to 0.71 above the tip. The swelling in the middle is all
  // that is drawn of the bead.
  static const MeshPtr rubber = Shape()
                                    .paint(plastic(0xdfa244))
                                    .lathe({{0.03f, -0.24f},
                                            {0.05f, -0.24f},
                                            {0.048f, -0.08f, 0.03f},
                                            {0.085f, 0, 0.05f},
                                            {0.048f, 0.08f, 0.03f},
                                            {0.052f, 0.24f},
                                            {0.03f, 0.24f}},
                                           14)
                                    .mesh();
  Node& burette = buretteTube(parent, spot);
  drawSolid(burette.addChild(bead, kUp * kValveHeight), rubber);
  return burette;
}

Node& standBase(Node& parent, const Spot& spot) {
  // The tile is sunk 0.01 into the plate. It ends at z = 0.48, short of the rod's foot, which
  // begins at 0.5.
  static const MeshPtr mesh = Shape()
                                  .paint(plastic(0x37444f))
                                  .box({-0.85f, 0, -0.8f}, {0.9f, 0.08f, 0.9f}, 0.03f)
                                  .paint(glazed(0xffffff))
                                  .box({-0.62f, 0.07f, -0.68f}, {0.62f, kTileTop, 0.48f}, 0.015f)
                                  .mesh();
  Node& base = group(parent, spot);
  drawSolid(base, mesh);
  return base;
}

Node& standRod(Node& parent, const Spot& spot) {
  // The offset is in the mesh, so the node itself stays beneath the burette like the other parts.
  static const MeshPtr mesh =
      Shape()
          .paint(kSteel)
          .at(kRodOffset)
          .lathe(
              {{0.12f, 0.08f}, {0.12f, 0.16f}, {0.055f, 0.22f}, {0.055f, kRodHeight, 0.03f}, {0, kRodHeight}},
              14)
          .mesh();
  Node& rod = group(parent, spot);
  drawSolid(rod, mesh);
  return rod;
}

Node& buretteClamp(Node& parent, const Spot& spot) {
  constexpr Vec3 kHinge{0.1f, kClampHeight, 0.26f};
  constexpr Color kBody = plastic(0x3d4b57), kRubber = matt(0xc8452f);
  const auto fingers = [&](Shape& shape, float side) {
    for (float y : {-0.09f, 0.09f}) {
      // Taken relative to the hinge, because both meshes draw their fingers from there. The pads
      // end up at x = 0.13 and -0.13 around the barrel; being 0.04 thick on each side, they press
      // 0.005 into its radius of 0.095.
      const Vec3 pad{side * (kRadius + 0.035f) - kHinge.x, y, -kHinge.z};
      shape.paint(kBody).tube({{0, 0, 0}, {pad.x + side * 0.08f, y, -0.03f}, pad}, 0.034f, 0, 8);
      shape.paint(kRubber).ball(pad, {0.04f, 0.07f, 0.07f}, 9);
    }
  };
  static const MeshPtr fixed = [&] {
    const Vec3 boss = kRodOffset + kUp * kClampHeight;
    Shape shape;
    shape.paint(kBody).rod(boss - kUp * 0.16f, boss + kUp * 0.16f, 0.11f).rod(boss, kHinge, 0.05f);
    shape.rod(boss + kRight * 0.22f, boss + kRight * 0.29f, 0.1f)
        .paint(kSteel)
        .rod(boss, boss + kRight * 0.22f, 0.03f);
    // Comes last, since the move to the hinge applies to whatever is added after it, and the boss
    // is given in the clamp's own space.
    fingers(shape.at(kHinge), 1);
    return shape.mesh();
  }();
  static const MeshPtr jaw = [&] {
    Shape shape;
    fingers(shape.paint(kBody).ball({0, 0, 0}, Vec3{0.075f}, 9), -1);
    return shape.mesh();
  }();
  Node& clamp = group(parent, spot);
  drawSolid(clamp, fixed);
  // With its origin at the hinge, the jaw swings open by rotation alone.
  drawSolid(clamp.addChild("Jaw", kHinge), jaw);
  return clamp;
}

}  // namespace waterlab::scenes
