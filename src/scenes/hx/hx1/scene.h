#pragma once

#include "engine/core/scene.h"

namespace waterlab::scenes {

// Scene "HX1".
void buildDissolvedOxygen(Scene& scene);

}  // namespace waterlab::scenes
