/*
 * Gives a node a camera with the chosen field of view and an outline effect, whose passes are tied
 * to their shaders by name.
 */
#include "scenes/labware/cameras.h"

#include "shell/outline/outline_effect.h"

namespace waterlab::scenes {

Camera& benchCamera(Node& node, float fieldOfView) {
  auto& camera = node.add<Camera>();
  camera.fieldOfView = fieldOfView;
  auto& outline = node.add<shell::OutlineGlowEffectScript>();
  outline.DephtPassShader = "depth";
  outline.SecondPassShader = "white";
  outline.TopDrawShader = "black";
  outline.BlurPassShader = "four_taps";
  outline.MixPassShader = "outline_mix";
  return camera;
}

}  // namespace waterlab::scenes
