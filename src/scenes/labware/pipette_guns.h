#pragma once

#include "scenes/labware/parts.h"

namespace waterlab::scenes {

// Upright, its origin at the end of the shaft. "Tip" is where the point of a mounted tip is, and the digits
// of its display belong at kGunScreen.
Node& pipetteGun(Node& parent, const Spot& spot);
inline constexpr Vec3 kGunScreen{0, 1.78f, -0.17f};

// Both are placed at the gun's origin.
Node& gunPlunger(Node& gun, const std::string& name);
Node& gunTip(Node& parent, const Spot& spot);

// Its lid is the child "Lid", which opens by turning about x.
Node& tipBox(Node& parent, const Spot& spot);
inline constexpr float kTipBoxHeight = 0.62f;

Node& wasteBin(Node& parent, const Spot& spot);
inline constexpr float kWasteBinHeight = 1.1f;

}  // namespace waterlab::scenes
