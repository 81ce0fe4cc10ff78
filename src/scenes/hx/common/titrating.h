#pragma once

#include "scenes/labware/burettes.h"
#include "scenes/motion/motion.h"

// A conical flask at the titration stand that stands at `stand`. It slides in and out from the front, just
// under the burette's tip.
namespace waterlab::scenes {

constexpr Vec3 underBurette(Vec3 stand) { return {stand.x, kTileTop, stand.z}; }
constexpr Vec3 beforeStand(Vec3 stand) { return {stand.x, 0, stand.z - 1.35f}; }
// Raised over the tile, on the way between the two.
Place liftedBeforeStand(Vec3 stand);

// Clips of the flask's animator, without transitions: "Forward" sets it down before the stand, "Back" puts it
// under the burette again, and "Swirl" loops there.
Motion slidesForward(Node& flask, Vec3 stand);
Motion slidesBack(Node& flask, Vec3 stand);
Motion swirlsUnderBurette(Node& flask, Vec3 stand);

// The default state carries the flask under the burette, and "yes2" swirls it. "yes3" takes it forward,
// "yes4" back, and "no4" swirls it again.
void titratedFlaskMotions(Node& flask, Vec3 stand);

}  // namespace waterlab::scenes
