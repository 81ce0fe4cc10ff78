/*
 * Moves a conical flask between the front of the titration stand and the burette, and swirls it
 * there. The sliding clips pass through the lifted point, so that the flask goes over the edge of
 * the tile. `titratedFlaskMotions` joins the clips into one animator.
 */
#include "scenes/hx/common/titrating.h"

#include "scenes/labware/flasks.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes {
Place liftedBeforeStand(Vec3 stand) { return Place(beforeStand(stand)).above(kTileTop).upright(); }

Motion slidesForward(Node& flask, Vec3 stand) {
  return clip(flask, "Forward", 1)
      .moveTo(liftedBeforeStand(stand))
      .by(0.7f)
      .moveTo(beforeStand(stand))
      .letGo();
}

Motion slidesBack(Node& flask, Vec3 stand) {
  return clip(flask, "Back", 1).take().moveTo(liftedBeforeStand(stand)).by(0.3f).moveTo(underBurette(stand));
}

Motion swirlsUnderBurette(Node& flask, Vec3 stand) {
  // Swirling stops wherever a titration ends; the flask then settles on the tile.
  whileShown(flask, [&flask, stand] {
    const auto& animator = flask.get<Animator>();
    // Each call covers a fifth of the remaining way: a gap of 1 becomes 0.8, then 0.64.
    if (!animator.enabled() && animator.state() == "Swirl")
      flask.local = blend(flask.local, Pose{underBurette(stand)}, 0.2f);
  });
  return clip(flask, "Swirl", 2)
      .looping()
      .from(Place(underBurette(stand)).upright())
      .swirl(3, kFlaskHeight, 5);
}

void titratedFlaskMotions(Node& flask, Vec3 stand) {
  clip(flask, "GKP_DDJ", 1)
      .byDefault()
      .take()
      .carryTo(liftedBeforeStand(stand), 1.3f)
      .by(0.7f)
      .moveTo(underBurette(stand));
  slidesForward(flask, stand).when("yes3");
  slidesBack(flask, stand).when("yes4", true, "Forward");
  // On "yes4" a flask still under the burette swirls at once, while one taken forward goes through
  // "Back" first.
  swirlsUnderBurette(flask, stand).after("GKP_DDJ", "yes2").after("GKP_DDJ", "yes4").after("Back", "no4");
}

}  // namespace waterlab::scenes
