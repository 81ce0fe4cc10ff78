#pragma once

#include "scenes/labware/parts.h"

namespace waterlab::scenes {

inline constexpr float kTubeHeight = 2;
inline constexpr float kTubeMark = 1.55f;  // 50 mL.

// Open, with its number on it. It pours to the right, over its "Lip".
Node& comparisonTube(Node& parent, const Spot& spot, int number);

// A numbered row of eight places. `rackPlace` is where tube `number`, from 1, stands in it.
Node& tubeRack(Node& parent, const Spot& spot);
constexpr Vec3 rackPlace(int number) { return {0.58f * (float(number) - 4.5f), 0.1f, 0}; }
inline constexpr Bounds kRackBounds{{-2.5f, 0, -0.4f}, {2.5f, 1.05f, 0.4f}};

inline constexpr float kCuvetteHeight = 0.72f;

// Square, with two clear and two ground faces; larger than life, so that its contents can be seen.
Node& cuvette(Node& parent, const Spot& spot);

// An open case in which two cuvettes stand at x = -kCuvetteCaseSlot and kCuvetteCaseSlot.
Node& cuvetteCase(Node& parent, const Spot& spot);
inline constexpr float kCuvetteCaseSlot = 0.25f;

}  // namespace waterlab::scenes
