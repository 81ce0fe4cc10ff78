#pragma once

#include <array>

#include "engine/core/node.h"

namespace waterlab::scenes {

// Sets the glassware of six experiments on the menu's bench, in the menu's order.
std::array<Node*, 6> stillLifes(Node& bench);

}  // namespace waterlab::scenes
