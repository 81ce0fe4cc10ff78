#pragma once

#include "scenes/labware/parts.h"

// Weighing and handling solids.
namespace waterlab::scenes {

// A top-loading electronic balance.
Node& balance(Node& parent, const Spot& spot);
inline constexpr Vec3 kBalancePan{0, 0.46f, 0.2f};
// What its display shows; placed at the balance's origin.
Node& balanceReading(Node& parent, const std::string& name, const std::string& text);

// A creased square. Its "Lip" is the left end of the crease.
Node& weighingPaper(Node& parent, const Spot& spot);
Node& heapOfPowder(Node& parent, const Spot& spot);

Node& shallowDish(Node& parent, const Spot& spot);
inline constexpr float kDishFloor = 0.03f;

// Its origin is its centre.
Node& glassBead(Node& parent, const Spot& spot);
inline constexpr float kBeadRadius = 0.055f;

// Closed on a bead at its origin.
Node& forceps(Node& parent, const Spot& spot);

// Keeps the light off a conical flask.
Node& darkHood(Node& parent, const Spot& spot);

}  // namespace waterlab::scenes
