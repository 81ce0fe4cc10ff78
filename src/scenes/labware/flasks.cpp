/*
 * Builds a conical flask and a beaker, each from a glass mesh, a separate inner mesh for the
 * contents and a printed scale. The meshes and scales are static and shared between copies, while
 * the nodes are new on each call. `graduations` lays the marks out flat, and each vessel then
 * wraps them round its own wall.
 */
#include "scenes/labware/flasks.h"

#include "engine/text/print.h"

namespace waterlab::scenes {
namespace {

constexpr Color kEnamel = rgb(0x2d5f8a, 0.85f);

// Each pair is a height above the vessel's origin and the text beside it. The ink must be set
// before the first line is printed.
Print graduations(std::initializer_list<std::pair<float, const char*>> marks) {
  Print print;
  print.ink = kEnamel;
  for (const auto& [height, millilitres] : marks)
    print.line({-0.12f, height}, {0.01f, height}, 0.007f).text(millilitres, {0.03f, height}, 0.075f, 0);
  return print;
}

}  // namespace

Node& conicalFlask(Node& parent, const Spot& spot) {
  constexpr float kBase = 0.47f, kNeck = 0.15f, kShoulder = 0.94f, kTop = kFlaskHeight;
  static const MeshPtr glass = Shape()
                                   .lathe({{0, kGlassFoot},
                                           {kBase, kGlassFoot, 0.15f},
                                           {kNeck, kShoulder, 0.08f},
                                           {kNeck, kTop - 0.05f},
                                           {kNeck + 0.035f, kTop - 0.02f},
                                           {kNeck + 0.02f, kTop},
                                           {kNeck - 0.012f, kTop - 0.01f}},
                                          32)
                                   .mesh();
  // Set in by 0.025 at the base and 0.015 at the neck, and closed at the top, where the glass
  // stays open.
  static const MeshPtr inside = Shape()
                                    .lathe({{0, 0.02f},
                                            {kBase - 0.025f, 0.02f, 0.14f},
                                            {kNeck - 0.015f, kShoulder, 0.08f},
                                            {kNeck - 0.015f, kTop},
                                            {0, kTop}})
                                    .mesh();
  // The wall slopes, so the print needs a radius for every height: at 0.46 it is about 0.313, plus
  // 0.003 to clear the glass. The formula holds only up to the shoulder at 0.94. The steps between
  // marks grow from 0.14 to 0.16 because the flask narrows.
  static const MeshPtr scale =
      graduations({{0.46f, "100"}, {0.60f, "150"}, {0.76f, "200"}}).onLathe([](float y) {
        return blend(kBase, kNeck, y / kShoulder) + 0.003f;
      });

  Node& flask = group(parent, spot);
  drawGlass(flask, glass);
  drawPrint(flask, scale);
  // Below the lowest mark, 100 mL at 0.46, as suits the usual 50 mL.
  flask.add<Cavity>(inside, 0.32f, 0.f);
  flask.addChild("Mouth", {0, kTop, 0});
  flask.addChild("Lip", {-kNeck, kTop, 0});
  // Held by the neck, where the radius is small.
  addGrip(flask, 0.92f, kNeck + 0.03f);
  return flask;
}

Node& beaker(Node& parent, const Spot& spot) {
  constexpr float kRadius = 0.36f, kTop = 0.95f;
  static const MeshPtr glass = Shape()
                                   .lathe({{0, kGlassFoot},
                                           {kRadius, kGlassFoot, 0.06f},
                                           {kRadius, kTop - 0.04f, 0.04f},
                                           {kRadius + 0.04f, kTop},
                                           {kRadius + 0.01f, kTop + 0.005f}},
                                          28)
                                   .mesh();
  static const MeshPtr inside =
      Shape()
          .lathe({{0, 0.02f}, {kRadius - 0.015f, 0.02f, 0.05f}, {kRadius - 0.015f, kTop}, {0, kTop}})
          .mesh();
  // Straight walls make the steps equal, 0.18 for each 50 mL.
  static const MeshPtr scale = graduations({{0.22f, "50"}, {0.40f, "100"}, {0.58f, "150"}, {0.76f, "200"}})
                                   .onCylinder(kRadius + 0.003f);

  Node& beaker = group(parent, spot);
  drawGlass(beaker, glass);
  drawPrint(beaker, scale);
  // The same height as the 100 mL mark.
  beaker.add<Cavity>(inside, 0.4f, 0.f);
  beaker.addChild("Mouth", {0, kTop, 0});
  // At the outer edge of the flared rim, 0.4 from the axis.
  beaker.addChild("Lip", {-kRadius - 0.04f, kTop, 0});
  addGrip(beaker, 0.5f, kRadius);
  return beaker;
}

}  // namespace waterlab::scenes
