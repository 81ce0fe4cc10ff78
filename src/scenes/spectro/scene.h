/*
 * Declares three functions, each building one photometric experiment in a given scene.
 */
#pragma once

#include "engine/core/scene.h"

namespace waterlab::scenes {

void buildAmmonia(Scene& scene);
void buildNitrite(Scene& scene);
void buildPhosphate(Scene& scene);

}  // namespace waterlab::scenes
