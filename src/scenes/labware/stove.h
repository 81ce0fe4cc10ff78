#pragma once

#include "scenes/labware/parts.h"

namespace waterlab::scenes {

inline constexpr float kStoveTop = 0.52f;

// An electric hot plate. Its hidden child "Glow" is the hot ring and the pilot lamp; "Knob" turns about z.
Node& stove(Node& parent, const Spot& spot);

// A square of wire gauze with a heat-proof middle, to lie on the plate.
Node& wireGauze(Node& parent, const Spot& spot);
inline constexpr float kGauzeThickness = 0.02f;

}  // namespace waterlab::scenes
