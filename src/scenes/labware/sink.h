#pragma once

#include "scenes/labware/parts.h"

namespace waterlab::scenes {

// A sink is described as seen from its front: the origin is in the middle at bench height, the taps behind.
inline constexpr Vec2 kSinkSize{3.8f, 2.6f};
inline constexpr float kSinkFloor = -1.7f;
inline constexpr Vec3 kHighSpout{0.9f, 3.85f, 0.35f};
inline constexpr Vec3 kLowSpout{-0.7f, 1.9f, 0.45f};

// All four are placed at the sink's origin. The taps have a child "Spout".
Node& basin(Node& parent, const Spot& spot);
Node& highTap(Node& parent, const Spot& spot);
Node& lowTap(Node& parent, const Spot& spot);
Node& dryingBoard(Node& parent, const Spot& spot);

}  // namespace waterlab::scenes
