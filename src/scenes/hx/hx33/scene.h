#pragma once

#include "engine/core/scene.h"

namespace waterlab::scenes {

// Scene "HX33".
void buildPermanganateIndex(Scene& scene);

}  // namespace waterlab::scenes
