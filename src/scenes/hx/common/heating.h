#pragma once

#include "engine/core/node.h"

namespace waterlab::scenes {

// Bubbles in a conical flask that is filled to `depth`, and steam over it, as its hidden child "Boiling".
Node& boiling(Node& flask, float depth);

}  // namespace waterlab::scenes
