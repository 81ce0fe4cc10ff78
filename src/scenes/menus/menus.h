#pragma once

#include "engine/core/scene.h"
#include "scenes/menus/links.h"

namespace waterlab::scenes {

// The seven experiments and a way out, in front of the bench.
void buildMenu(Scene& scene);

// The same, with what belongs to the program's start.
void buildCoverPage(Scene& scene, const Links& links);

}  // namespace waterlab::scenes
