#pragma once

#include "scenes/labware/parts.h"

namespace waterlab::scenes {

inline constexpr float kBucketHeight = 1.25f;

// An open, labelled bucket for liquid waste, small enough to stand on the bench.
Node& wasteBucket(Node& parent, const Spot& spot);

}  // namespace waterlab::scenes
