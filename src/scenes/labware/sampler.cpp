/*
 * Builds the water sampler in parts that are placed separately: a glass barrel that holds the
 * liquid, the opaque fittings round it, and a hose clamp. Barrel and fittings share radius and
 * heights, so they belong at the same spot; the barrel is an open cylinder, and the fittings
 * supply its bottom and lid. The fittings also include the stool, thermometer and hose, merged
 * into one mesh that is built once. Outlet, hose and clamp meet at `kHoseClampPlace`.
 */
#include "scenes/labware/sampler.h"

#include "scenes/labware/bottles.h"

namespace waterlab::scenes {
namespace {

// Both heights count from `kSamplerFoot`, the top of the stool, so the sampler rises with it.
constexpr float kRadius = 0.56f, kTop = kSamplerFoot + 1.95f;

void stool(Shape& shape) {
  constexpr float kReach = 0.52f;
  shape.paint(plastic(0x3f7fb0))
      .box({-0.62f, kSamplerFoot - 0.1f, -0.62f}, {0.62f, kSamplerFoot, 0.62f}, 0.03f);
  shape.paint(plastic(0x59656d));
  // Each quarter turn adds the leg at one corner and the rung from there to the next.
  for (int side = 0; side < 4; ++side) {
    shape.at({0, 0, 0}, turn(90 * float(side), kUp));
    shape.rod({kReach, 0, kReach}, {kReach, kSamplerFoot - 0.05f, kReach}, 0.045f, 8);
    shape.rod({kReach, 0.4f, kReach}, {-kReach, 0.4f, kReach}, 0.03f, 8);
  }
  // The caller goes on drawing in the same shape and expects it unturned.
  shape.at({0, 0, 0});
}

}  // namespace

Node& samplerBarrel(Node& parent, const Spot& spot) {
  // Level with the upper face of the metal base in `samplerFittings`, which is also 0.14 high.
  constexpr float kBottom = kSamplerFoot + 0.14f;
  static const MeshPtr wall = Shape().lathe({{kRadius, kBottom}, {kRadius, kTop}}, 28).mesh();
  // The liquid's space is 0.03 narrower than the glass and, unlike the wall, closed at both ends.
  static const MeshPtr inside =
      Shape().lathe({{0, kBottom}, {kRadius - 0.03f, kBottom}, {kRadius - 0.03f, kTop}, {0, kTop}}).mesh();
  Node& barrel = group(parent, spot);
  drawGlass(barrel, wall);
  barrel.add<Cavity>(inside, kTop - 0.2f, 0.f);
  return barrel;
}

Node& samplerFittings(Node& parent, const Spot& spot) {
  static const MeshPtr mesh = [] {
    // The outlet takes its height from the clamp's place, so the hose leaves the barrel level and
    // runs through the clamp.
    constexpr float kRim = kRadius + 0.03f, kOutlet = kHoseClampPlace.y;
    Shape shape;
    stool(shape);
    shape.paint(kSteel).lathe(
        {{kRim, kSamplerFoot}, {kRim, kSamplerFoot + 0.14f, 0.02f}, {0, kSamplerFoot + 0.14f}});
    shape.lathe({{0, kTop - 0.08f}, {kRim, kTop - 0.08f}, {kRim, kTop + 0.03f, 0.02f}, {0, kTop + 0.05f}});
    shape.rod({0, kTop + 0.06f, -kRadius}, {0, kTop + 0.06f, kRadius}, 0.03f,
              8);  // The hinge of the two flaps.
    shape.tube(
        {{-kRim, kTop - 0.05f, 0}, {-kRim, kTop + 0.7f, 0}, {kRim, kTop + 0.7f, 0}, {kRim, kTop - 0.05f, 0}},
        0.025f, 0, 8);
    shape.rod({kRadius - 0.05f, kOutlet, 0}, {kRadius + 0.16f, kOutlet, 0}, 0.065f);

    // About 0.43 from the axis, which keeps the rod inside the liquid's radius of 0.53.
    constexpr Vec3 kThermometer{-0.42f, kSamplerFoot + 0.35f, 0.1f};
    shape.paint(plastic(0xf6f6f0)).rod(kThermometer, kThermometer + kUp * 1.4f, 0.035f, 8);
    shape.paint(plastic(0xd03a2c))
        .tube({kThermometer - kUp * 0.08f, kThermometer + kUp * 0.1f}, 0.045f, 0, 8);

    // Starts 0.04 inside the outlet pipe so that no gap shows. The last three points are straight
    // above one another, which lets the end hang down.
    shape.paint(plastic(0xdfa244))
        .tube({{kRadius + 0.12f, kOutlet, 0},
               kHoseClampPlace,
               {1.5f, kOutlet, 0.25f},
               {1.7f, 2.8f, 0.9f},
               kHoseEnd + kUp * 1.85f,
               kHoseEnd + kUp * 1.2f,
               kHoseEnd},
              0.045f, 0, 8);
    return shape.mesh();
  }();
  Node& fittings = group(parent, spot);
  drawSolid(fittings, mesh);
  // One label for the bench's view and one for the sink's, so far apart that neither view catches the other.
  for (float facing : {-40.f, 90.f})
    stickLabel(group(fittings, {"Label", {0, 0, 0}, turn(facing, kUp)}), "采水器", kRadius, kTop - 0.65f,
               {0.8f, 0.34f});
  return fittings;
}

Node& hoseClamp(Node& parent, const Spot& spot, bool open) {
  Shape shape;
  shape.at({0, 0, 0}, turn(65, kUp));  // Aslant, so that it is never seen edge-on.
  for (float side : {-1.f, 1.f}) {
    // Each wire crosses over, so its grip is on the other side from its jaw, and pressing the
    // grips together parts the jaws. Closed, the jaws are 0.1 apart, or 0.052 between the wires'
    // surfaces, which pinches a hose 0.09 thick. Open, they are 0.18 apart and leave 0.132.
    const float jaw = side * (open ? 0.09f : 0.05f), grip = -side * (open ? 0.07f : 0.17f);
    shape.paint(rgb(0x8d979e, 1))
        .tube({{0, -0.36f, 0}, {side * 0.19f, -0.33f, 0}, {jaw, -0.08f, 0}, {jaw, 0.1f, 0}, {grip, 0.3f, 0}},
              0.024f, 0, 6);
    shape.paint(plastic(0xc8452f)).ball({grip, 0.33f, 0}, {0.06f, 0.1f, 0.09f}, 9);
  }
  Node& clamp = group(parent, spot);
  drawSolid(clamp, shape.mesh());
  return clamp;
}

}  // namespace waterlab::scenes
