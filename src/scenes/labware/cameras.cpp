#include "scenes/labware/cameras.h"

namespace waterlab::scenes {

Camera& benchCamera(Node& node, float fieldOfView) {
  auto& camera = node.add<Camera>();
  camera.fieldOfView = fieldOfView;
  return camera;
}

}  // namespace waterlab::scenes
