#pragma once

#include "engine/graphics/camera.h"

namespace waterlab::scenes {

// Makes `node` a camera of an experiment: one in whose picture clickable things glow under the pointer.
Camera& benchCamera(Node& node, float fieldOfView);

}  // namespace waterlab::scenes
