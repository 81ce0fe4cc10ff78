#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/graphics/mesh_renderer.h"
#include "scenes/labware/shape.h"

// What all labware is made with. One unit is about ten centimetres. A piece stands on its origin with its
// front towards -z, and has empty children that motions refer to: "Mouth", "Lip", "Tip", "Grip".
namespace waterlab::scenes {

// The name of a new object and where it stands in its parent.
struct Spot {
  std::string name;
  Vec3 at{0};
  Quat rotation = kUpright;
};

inline Node& group(Node& parent, const Spot& spot) {
  return parent.addChild(spot.name, spot.at, spot.rotation);
}

inline constexpr Color kClearGlass = rgb(0xdcebf0, 0.07f);
inline constexpr Color kAmberGlass = rgb(0x7a3c0e, 0.72f);
inline constexpr Color kFrostedGlass = rgb(0xf2f6f8, 0.5f);
inline constexpr Color kWater = rgb(0x8cc8ec, 0.55f);

// A glass bottom lies this far above its origin, or it would flicker against the bench.
inline constexpr float kGlassFoot = 0.006f;

MeshRenderer& drawSolid(Node& node, MeshPtr mesh);
MeshRenderer& drawGlass(Node& node, MeshPtr mesh, Color tint = kClearGlass);
MeshRenderer& drawPrint(Node& node, MeshPtr mesh);

// The space inside a vessel.
struct Cavity : Component {
  Cavity(MeshPtr mesh, float usualHeight, float meniscus)
      : mesh(std::move(mesh)), usualHeight(usualHeight), meniscus(meniscus) {}
  MeshPtr mesh;
  float usualHeight, meniscus;
};

struct Contents {
  std::string name = "Liquid";
  Color color = kWater;
  float height = 0;   // Of the surface when full; 0: as such a vessel is usually filled.
  float emptyAt = 1;  // The texture offsets with which the logic means empty and full.
  float fullAt = 0;
  float fill = 1;  // At load.
};

// Adds a liquid to a vessel, as a child of it.
Node& pourInto(Node& vessel, const Contents& contents = {});

// Lets drops land on a liquid's present surface. Clicks pass through.
Node& catchDrops(Node& liquid);

// Where a hand takes hold of a piece, and how thick the piece is there.
struct Grip : Component {
  explicit Grip(float radius) : radius(radius) {}
  float radius;
};
void addGrip(Node& piece, float height, float radius);

// Gives an object a box collider, by default round all that it and its children draw with room for a finger,
// and makes it glow under the pointer.
Node& clickable(Node& node);
Node& clickable(Node& node, Bounds box);

// For scene data: `startsOff<BoxCollider>(tap)`.
template <class T>
Node& startsOff(Node& node) {
  node.get<T>().setEnabled(false);
  return node;
}

}  // namespace waterlab::scenes
