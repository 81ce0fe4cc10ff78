#pragma once

#include "scenes/labware/parts.h"

namespace waterlab::scenes {

// Burettes hold 25 mL, are divided in tenths, and have their origin at the tip.
inline constexpr float kBuretteLength = 5.1f;
inline constexpr float kValveHeight = 0.47f;

// How high above the tip the scale reads `millilitres`.
constexpr float buretteHeight(float millilitres) { return 4.65f - 0.145f * millilitres; }

// Its stopcock is the child `stopcock`: closed at the rotation (0, 0, 1, 0), and turned about its own x axis.
Node& acidBurette(Node& parent, const Spot& spot, const std::string& stopcock = "Stopcock");

// Closed by a glass bead in a rubber tube, the child `bead`.
Node& alkalineBurette(Node& parent, const Spot& spot, const std::string& bead = "Bead");

// The parts of a titration stand, all placed at the point of the bench beneath the burette.
inline constexpr float kTileTop = 0.11f;
inline constexpr float kClampedTipHeight = 1.4f;
Node& standBase(Node& parent, const Spot& spot);  // With the white tile.
Node& standRod(Node& parent, const Spot& spot);
Node& buretteClamp(Node& parent, const Spot& spot);  // Its child "Jaw" opens by turning about y.
inline constexpr Vec3 kRodOffset{0.62f, 0, 0.62f};
inline constexpr float kRodHeight = 6.7f;

}  // namespace waterlab::scenes
