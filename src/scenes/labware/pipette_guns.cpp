/*
 * Builds the pipette gun with its plunger and disposable tip, the box of tips and the waste bin.
 * Gun, plunger and tip are modelled in one coordinate system, with the origin at the end of the
 * shaft, so they fit together without offsets. Parts that have to move or be drawn differently
 * become nodes or renderers of their own, and the rest of a piece is merged into one mesh.
 */
#include "scenes/labware/pipette_guns.h"

#include "engine/text/print.h"
#include "scenes/labware/bottles.h"

namespace waterlab::scenes {
namespace {

// How far the point of a tip lies below the gun's origin. The gun's "Tip" node and both meshes in
// `gunTip` use it and so stay in agreement.
constexpr float kPoint = -0.55f;
constexpr Color kTrim = plastic(0x2a6fb0);

}  // namespace

Node& pipetteGun(Node& parent, const Spot& spot) {
  Shape shape;
  shape.paint(plastic(0xf1f3f4))
      .lathe({{0, 0}, {0.05f, 0}, {0.06f, 0.3f}, {0.085f, 0.85f}, {0.13f, 0.98f}}, 14);
  shape.paint(plastic(0xd5dbe0)).box({-0.17f, 0.95f, -0.14f}, {0.17f, 1.6f, 0.14f}, 0.1f);
  shape.paint(kTrim).box({-0.26f, 1.52f, -0.155f}, {0.26f, 2.04f, 0.155f}, 0.06f);
  shape.tube({{-0.2f, 1.97f, 0}, {-0.4f, 1.97f, 0}, {-0.47f, 1.84f, 0}}, 0.055f, 0.035f,
             8);  // The finger rest.
  // The front of this screen is at z = -0.165; `kGunScreen` is at -0.17, so print placed there
  // lies just before it.
  shape.paint(matt(0xe4f0d8)).box({-0.21f, 1.67f, -0.165f}, {0.21f, 1.89f, -0.1f});
  Print unit;
  unit.ink = rgb(0xffffff);
  Node& gun = group(parent, spot);
  drawSolid(gun, shape.mesh());
  drawPrint(gun.addChild("Unit", kGunScreen), unit.text("µL", {0.1f, -0.17f}, 0.1f).flat());
  gun.addChild("Tip", kUp * kPoint);
  addGrip(gun, 1.2f, 0.16f);
  return gun;
}

Node& gunPlunger(Node& gun, const std::string& name) {
  Shape shape;
  // The rod starts at 1.9, inside the head that ends at 2.04, so 0.14 of it is hidden and the
  // plunger can rise that far before its lower end shows.
  shape.paint(kSteel).rod(kUp * 1.9f, kUp * 2.28f, 0.035f);
  shape.paint(plastic(0xe8622c)).lathe({{0, 2.26f}, {0.14f, 2.26f}, {0.14f, 2.38f, 0.04f}, {0, 2.4f}}, 16);
  Node& plunger = gun.addChild(name);
  drawSolid(plunger, shape.mesh());
  return plunger;
}

Node& gunTip(Node& parent, const Spot& spot) {
  static const MeshPtr wall =
      Shape().lathe({{0.014f, kPoint}, {0.066f, 0}, {0.078f, 0.02f}, {0.078f, 0.16f}}, 12).mesh();
  // Narrower than the wall at the same heights, so that the liquid stays within the plastic.
  static const MeshPtr inside = Shape().lathe({{0, kPoint}, {0.01f, kPoint}, {0.058f, 0}, {0, 0}}, 10).mesh();
  Node& tip = group(parent, spot);
  drawGlass(tip, wall, rgb(0x6fa8e8, 0.5f));
  // Filled as usual, the liquid ends 0.08 below the gun's origin.
  tip.add<Cavity>(inside, -0.08f, 0.f);
  return tip;
}

Node& tipBox(Node& parent, const Spot& spot) {
  constexpr float kDeck = 0.44f;
  Shape shape;
  shape.paint(kTrim).box({-0.55f, 0, -0.4f}, {0.55f, kDeck, 0.4f}, 0.04f);
  shape.paint(matt(0xffffff)).box({-0.36f, 0.07f, -0.406f}, {0.36f, 0.38f, -0.38f});
  shape.paint(plastic(0x9cc6f2));
  // Fifteen tips in five columns and three rows. They end at 0.44 + 0.14 = 0.58, under the closed
  // lid's top at 0.62.
  for (float x : {-0.4f, -0.2f, 0.f, 0.2f, 0.4f})
    for (float z : {-0.22f, 0.f, 0.22f}) shape.rod({x, kDeck, z}, {x, kDeck + 0.14f, z}, 0.07f, 8);
  Node& box = group(parent, spot);
  drawSolid(box, shape.mesh());
  drawPrint(box.addChild("Name", {0, 0, -0.412f}), Print().text("吸头", {0, 0.225f}, 0.26f).flat());
  // The lid's origin is on the back edge of the deck, which makes that edge the hinge. Its box
  // therefore runs from z = -0.8 to 0, which covers the deck from -0.4 to 0.4.
  drawGlass(box.addChild("Lid", {0, kDeck, 0.4f}),
            Shape().box({-0.55f, 0, -0.8f}, {0.55f, kTipBoxHeight - kDeck, 0}, 0.04f).mesh(),
            rgb(0xdcebf0, 0.35f));
  return box;
}

Node& wasteBin(Node& parent, const Spot& spot) {
  constexpr float kRadius = 0.48f, kTop = kWasteBinHeight;
  Shape shape;
  shape.paint(plastic(0xe9c23c))
      .lathe({{0, 0},
              {kRadius, 0, 0.05f},
              {kRadius, kTop - 0.08f},
              {kRadius + 0.04f, kTop - 0.06f},
              {kRadius + 0.04f, kTop},
              {kRadius - 0.03f, kTop}});
  // Carries on from the rim where the outer wall stopped, and goes down to a floor 0.05 above the
  // bottom.
  shape.paint(matt(0x8f7420)).lathe({{kRadius - 0.03f, kTop}, {kRadius - 0.03f, 0.05f}, {0, 0.05f}});
  Node& bin = group(parent, spot);
  drawSolid(bin, shape.mesh());
  stickLabel(bin, "垃圾桶", kRadius, 0.55f, {1, 0.45f});
  return bin;
}

}  // namespace waterlab::scenes
