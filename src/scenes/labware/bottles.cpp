/*
 * Builds bottles, a stopper, a dropper and a wash bottle as nodes under a given parent. Their
 * meshes sit in function statics, so each is made on first use and shared by later calls, while
 * labels and reagent colours belong to the single call. Reagent and dropper bottles take one path
 * through `bottle`; the oxygen bottle shares their kind of outline but gets no liquid. Named
 * children such as "Mouth", "Lip" and "Tip" give other code fixed points to aim at, in the
 * vessel's own space.
 */
#include "scenes/labware/bottles.h"

#include "engine/text/print.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace waterlab::scenes {
namespace {

struct BottleForm {
  float radius, neck, height;
  MeshPtr glass, inside;

  BottleForm(float radius, float neck, float height) : radius(radius), neck(neck), height(height) {
    // Insets each radius and lifts the floor by `wall`, so one outline serves both surfaces. With
    // radius 0.43 and wall 0.02 the contents reach 0.41, and never touch the outer face.
    const auto outline = [&](float wall) {
      return Profile{{0, kGlassFoot + wall},
                     {radius - wall, kGlassFoot + wall, 0.07f},
                     {radius - wall, height * 0.73f, radius * 0.45f},
                     {neck - wall, height * 0.82f, 0.06f},
                     {neck - wall, height - 0.06f}};
    };
    Profile outer = outline(0), inner = outline(0.02f);
    // The glass ends at neck - 0.02, which leaves the mouth open. That is also the radius of the
    // inner neck, so the rim meets the contents' surface.
    outer.insert(outer.end(),
                 {{neck + 0.03f, height - 0.05f}, {neck + 0.03f, height}, {neck - 0.02f, height}});
    // Unlike the glass, this outline runs on to the axis, which closes the cavity at the top.
    inner.insert(inner.end(), {{neck - 0.02f, height}, {0, height}});
    glass = Shape().lathe(outer, 28).mesh();
    inside = Shape().lathe(inner, 20).mesh();
  }
};

Node& bottle(Node& parent, const Spot& spot, const Reagent& reagent, const BottleForm& form) {
  Node& bottle = group(parent, spot);
  drawGlass(bottle, form.glass, reagent.glass);
  // For a bottle 1.55 high this is 0.992, below the shoulder, which starts at 0.73 of the height.
  bottle.add<Cavity>(form.inside, form.height * 0.64f, 0.f);
  pourInto(bottle, {.color = reagent.color});
  // The paper spans 0.14 to 0.56 of the height, so it stays on the straight wall for every form.
  stickLabel(bottle, reagent.label, form.radius, form.height * 0.35f,
             {form.radius * 2.2f, form.height * 0.42f});
  bottle.addChild("Mouth", {0, form.height, 0});
  bottle.addChild("Lip", {-form.neck, form.height, 0});
  addGrip(bottle, form.height * 0.42f, form.radius);
  return bottle;
}

// Bends a sheet around the y axis with its middle facing -z. Each band is added twice, the second
// time with its normals reversed, so that both sides are lit.
MeshPtr curvedPaper(float radius, float middleHeight, Vec2 size) {
  constexpr int kStrips = 8;
  Shape paper;
  const auto band = [&](Color color, float bottom, float top) {
    Mesh strip;
    for (std::uint32_t i = 0; i <= kStrips; ++i) {
      // Arc length over radius gives the angle. A width of 0.946 at radius 0.436 runs from about
      // -1.085 to 1.085 radians.
      const float angle = (float(i) / kStrips - 0.5f) * size.x / radius;
      const Vec3 outward{std::sin(angle), 0, -std::cos(angle)};
      for (float y : {bottom, top})
        strip.vertices.push_back({outward * radius + kUp * (middleHeight + y), outward});
      // Each column adds a bottom and then a top vertex, so column i owns 2i and 2i + 1. The first
      // column has none before it, and 2 * i - 2 would wrap round, being unsigned.
      if (i > 0)
        strip.indices.insert(strip.indices.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i + 1, 2 * i});
    }
    paper.paint(color).add(strip);
    for (Vertex& vertex : strip.vertices)
      vertex.normal = -vertex.normal;  // The back, seen through the glass.
    paper.add(strip);
  };
  // Neighbouring bands share their edges, so no gap shows. A height of 0.5 gives red borders of
  // 0.03 around 0.44 of white.
  const float half = size.y / 2, border = size.y * 0.06f;
  band(matt(0xb8362f), -half, border - half);
  band(matt(0xffffff), border - half, half - border);
  band(matt(0xb8362f), half - border, half);
  return paper.mesh();
}

}  // namespace

void stickLabel(Node& vessel, const std::string& text, float radius, float middleHeight, Vec2 size) {
  const std::u32string characters = decodeUtf8(text);
  const std::vector<TextLine> lines = breakLines(characters);
  // A floor for the width, so that a very short label does not get huge letters.
  float widest = 2.4f;
  for (const TextLine& line : lines) widest = std::max(widest, line.width);
  // The tighter of two limits wins: the widest line within 0.8 of the width, or all lines within
  // 0.72 of the height. On paper of 0.8 by 0.5, one line of width 2.4 gets min(0.333, 0.36) =
  // 0.333.
  const float letters = std::min(0.8f * size.x / widest, 0.72f * size.y / float(lines.size()));
  // Paper and print lie 0.006 and 0.016 outside the wall. Keep that order, or the paper hides the
  // letters.
  drawSolid(vessel, curvedPaper(radius + 0.006f, middleHeight, size)).castsShadow = false;
  drawPrint(vessel, Print().text(text, {0, middleHeight}, letters).onCylinder(radius + 0.016f));
}

Node& reagentBottle(Node& parent, const Spot& spot, const Reagent& reagent) {
  static const BottleForm form(0.43f, 0.15f, kReagentBottleHeight);
  return bottle(parent, spot, reagent, form);
}

Node& dropperBottle(Node& parent, const Spot& spot, const Reagent& reagent) {
  static const BottleForm form(0.32f, 0.115f, kDropperBottleHeight);
  return bottle(parent, spot, reagent, form);
}

Node& oxygenBottle(Node& parent, const Spot& spot) {
  static const BottleForm form(0.37f, 0.15f, kOxygenBottleHeight);
  Node& bottle = group(parent, spot);
  drawGlass(bottle, form.glass);
  // This height, 1.18, is in the neck. A ground stopper reaches down to 1.1, so it dips into water
  // filled this far.
  bottle.add<Cavity>(form.inside, form.height - 0.12f, 0.f);
  stickLabel(bottle, "溶氧瓶", form.radius, 0.7f, {0.62f, 0.24f});  // Small, to leave the contents in sight.
  bottle.addChild("Mouth", {0, form.height, 0});
  bottle.addChild("Lip", {-form.neck, form.height, 0});
  addGrip(bottle, form.height / 2, form.radius);
  return bottle;
}

Node& groundStopper(Node& parent, const Spot& spot, Color glass) {
  // The part below zero goes into the neck. Its radius, at most 0.128, fits the 0.13 opening of a
  // bottle with neck 0.15, but not the 0.095 of a dropper bottle.
  static const MeshPtr mesh = Shape()
                                  .lathe({{0, -0.2f},
                                          {0.11f, -0.2f},
                                          {0.128f, 0.02f},
                                          {0.08f, 0.07f, 0.03f},
                                          {0.19f, 0.12f, 0.03f},
                                          {0.19f, kStopperHead, 0.03f},
                                          {0, kStopperHead}},
                                         16)
                                  .mesh();
  Node& stopper = group(parent, spot);
  // The default colour stands for "none chosen" and is swapped for a denser tint; any other colour
  // is used as given.
  drawGlass(stopper, mesh, glass == kClearGlass ? rgb(0xd3e2e8, 0.45f) : glass);
  addGrip(stopper, 0.3f, 0.12f);
  return stopper;
}

Node& stopperedBottle(Node& parent, const Spot& spot, const Reagent& reagent) {
  Node& bottle = reagentBottle(parent, spot, reagent);
  // A child of the bottle, so it moves along until it is given another parent.
  groundStopper(bottle, {"Stopper", kUp * kReagentBottleHeight}, reagent.glass);
  return bottle;
}

Node& dropper(Node& parent, const Spot& spot, const std::string& teat) {
  constexpr float kTip = -kDropperLength;
  // Built downwards from the collar, hence the negative heights. The collar tapers from 0.1 to
  // 0.085, so it lodges in the 0.095 opening of a dropper bottle.
  static const MeshPtr glass = Shape()
                                   .lathe({{0.014f, kTip},
                                           {0.04f, kTip + 0.2f, 0.05f},
                                           {0.04f, -0.14f},
                                           {0.085f, -0.11f},
                                           {0.1f, 0.02f},
                                           {0.045f, 0.05f},
                                           {0.045f, 0.12f}},
                                          14)
                                   .mesh();
  static const MeshPtr inside =
      Shape().lathe({{0, kTip}, {0.01f, kTip}, {0.032f, kTip + 0.2f}, {0.032f, 0}, {0, 0}}, 10).mesh();
  Node& dropper = group(parent, spot);
  drawGlass(dropper, glass, rgb(0xdcebf0, 0.2f));
  // Measured from the collar too: -0.3 is 0.5 above the tip.
  dropper.add<Cavity>(inside, -0.3f, 0.f);
  dropper.addChild("Tip", kUp * kTip);
  addGrip(dropper, 0.12f, 0.07f);
  if (!teat.empty()) dropperTeat(dropper, teat);
  return dropper;
}

Node& dropperTeat(Node& dropper, const std::string& name) {
  static const MeshPtr rubber = Shape()
                                    .paint(plastic(0xc8452f))
                                    .lathe({{0, 0},
                                            {0.075f, 0},
                                            {0.075f, 0.04f},
                                            {0.055f, 0.06f, 0.03f},
                                            {0.105f, 0.26f, 0.1f},
                                            {0.08f, 0.38f, 0.06f},
                                            {0, 0.39f}},
                                           14)
                                    .mesh();
  // The glass stem ends at 0.12, so 0.05 of it is hidden inside the rubber. As a node of its own,
  // the teat can be moved or scaled without the glass.
  Node& teat = dropper.addChild(name, kUp * 0.07f);
  drawSolid(teat, rubber);
  return teat;
}

Node& washBottle(Node& parent, const Spot& spot) {
  constexpr float kRadius = 0.38f;
  constexpr Vec3 kNozzle{-0.72f, 1.72f, 0};
  // Opaque, so it has no cavity. The spout starts inside the cap, at 1.55, and ends at the same
  // constant that places "Tip".
  static const MeshPtr body =
      Shape()
          .paint(plastic(0xeef3f4))
          .lathe(
              {{0, 0}, {kRadius, 0, 0.08f}, {kRadius, 1.15f, 0.18f}, {0.14f, 1.36f, 0.05f}, {0.14f, 1.42f}})
          .paint(plastic(0x2f7fc4))
          .lathe({{0, 1.4f}, {0.17f, 1.4f}, {0.17f, 1.56f, 0.03f}, {0.05f, 1.6f}, {0, 1.6f}}, 16)
          .tube({{0, 1.55f, 0}, {0, 2.02f, 0}, {-0.3f, 1.95f, 0}, kNozzle}, 0.04f, 0.018f)
          .mesh();
  Node& bottle = group(parent, spot);
  drawSolid(bottle, body);
  stickLabel(bottle, "纯水", kRadius, 0.6f, {0.8f, 0.5f});
  bottle.addChild("Tip", kNozzle);
  addGrip(bottle, 0.62f, kRadius);
  return bottle;
}

}  // namespace waterlab::scenes
