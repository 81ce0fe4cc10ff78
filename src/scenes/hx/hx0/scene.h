#pragma once

#include "engine/core/scene.h"

namespace waterlab::scenes {

// Scene "HX0".
void buildAlkalinityTitration(Scene& scene);

}  // namespace waterlab::scenes
