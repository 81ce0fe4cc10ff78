#pragma once

#include "scenes/labware/parts.h"

namespace waterlab::scenes {

enum class Side { Right, Left };

enum class HandPose {
  Holding,       // Thumb in front of the y axis, fingers behind it.
  Capping,       // The index finger closes a tube that ends kCappedTop above the origin.
  FingerLifted,  // The same, the finger raised a little.
};
inline constexpr float kCappedTop = 0.36f;

// A gloved hand in the sleeve of a laboratory coat, round something of `radius` on the y axis.
MeshPtr handMesh(HandPose pose, float radius, Side side = Side::Right);

// The hand at the "Grip" of `piece`, made on first use. It tilts with the piece but does not spin with it.
Node& handOn(Node& piece, Side side = Side::Right);

}  // namespace waterlab::scenes
