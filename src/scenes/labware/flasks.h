#pragma once

#include "scenes/labware/parts.h"

namespace waterlab::scenes {

inline constexpr float kFlaskHeight = 1.25f;

// 250 mL. Usually holds 50 mL.
Node& conicalFlask(Node& parent, const Spot& spot);

Node& beaker(Node& parent, const Spot& spot);

}  // namespace waterlab::scenes
