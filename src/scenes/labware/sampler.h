#pragma once

#include "scenes/labware/parts.h"

namespace waterlab::scenes {

// A water sampler stands on a stool, so that it can run out through its hose. All three parts are placed at
// the point of the bench beneath it.
inline constexpr float kSamplerFoot = 1.5f;
inline constexpr Vec3 kHoseClampPlace{1.05f, 1.72f, 0.1f};
inline constexpr Vec3 kHoseEnd{1.75f, 0.95f, 1.45f};  // It hangs straight down to here.

Node& samplerBarrel(Node& parent, const Spot& spot);    // The clear cylinder, which can hold a liquid.
Node& samplerFittings(Node& parent, const Spot& spot);  // Stool, weight, lid, bail, thermometer and hose.

// A spring clamp for the hose, which passes through its origin along x.
Node& hoseClamp(Node& parent, const Spot& spot, bool open = false);

}  // namespace waterlab::scenes
