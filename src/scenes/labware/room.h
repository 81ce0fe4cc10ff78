#pragma once

#include <optional>

#include "scenes/labware/parts.h"

namespace waterlab::scenes {

// The island bench in the middle of the room. Its top is at y = 0; the student stands at -z.
struct BenchPlan {
  float left = -9;
  float right = 8.5f;
  std::optional<Rect> sinkHole;  // In x and z.
  float shelfLeft = -4.6f;       // The reagent shelf runs from here to the right end.
};

inline constexpr float kBenchFront = -3.4f;
inline constexpr float kBenchBack = 3;  // Where the reagent shelf stands.

// The teaching laboratory with its daylight. A camera within 20 of the bench, between the horizontal and 60
// degrees above it, stays inside.
Node& laboratory(Node& parent, const BenchPlan& plan = {});

}  // namespace waterlab::scenes
