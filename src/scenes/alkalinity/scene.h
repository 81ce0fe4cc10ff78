#pragma once

#include "engine/core/scene.h"

namespace waterlab::scenes {

// The bench that is seen in the first person; it is loaded as "asd" and as "JT3".
void buildTotalAlkalinity(Scene& scene);

}  // namespace waterlab::scenes
