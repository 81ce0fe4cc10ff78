/*
 * Fills a dish with beads to click and prepares the animations that drop them into the sample
 * flask and the blank. Showing a falling-bead group plays its drop. For the blank, hiding the
 * group again also reveals one more resting bead in both models of that flask. The blank's model
 * "ZXP" must already exist when beadDish runs.
 */
#include "scenes/hx/hx33/stations.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/solids.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes::hx33 {
namespace {

// Forceps take a bead from the dish and let it fall into `flask`, within 1.5 s of being shown.
Node& fallingBead(Node& parent, const std::string& name, Vec3 flask) {
  const Vec3 inDish = kBeadDish + kUp * 0.12f, overMouth = flask + kUp * (kFlaskHeight + 0.1f);
  Node& both = parent.addChild(name).hide();
  Node& bead = glassBead(both, {"Bead"});
  Node& tool = forceps(both, {"Forceps", inDish, turn(-25, kForward)});
  // Bead and forceps share one path until 0.8 s, so the bead looks held. It falls between 0.9 and
  // 1.25 s, while the forceps wait until 1 s before they withdraw.
  whenShown(both, 1.5f)
      .alongside(bead)
      .from(inDish)
      .carryTo(overMouth, 0.8f)
      .by(0.8f)
      .until(0.9f)
      .moveTo(flask + kUp * (0.02f + kBeadRadius))
      .by(1.25f)
      .alongside(tool)
      .from(inDish)
      .show(tool)
      .take()
      .carryTo(overMouth, 0.8f)
      .by(0.8f)
      .until(1)
      .carryTo(inDish + kUp * 0.5f, 0.5f)
      .hide(tool);
  return both;
}

// The blank's flask is another model while it gets its beads.
void beadsOfBlank(const TitrationBench& bench, Node& falling) {
  Node& flask = flaskWithBeads(bench.desk, {"GKP_ZM_666", kBlankFlask});
  pourInto(flask, {.height = kSampleDepth});
  clip(flask, "Swirl", 0.95f).when("yes").take().swirl(2, kFlaskHeight).letGo();
  for (Node* model : {&flask, &bench.root.child("ZXP")}) {
    std::vector<Node*> missing;
    for (auto& part : model->children())
      if (part->name() == "Bead") missing.push_back(&part->hide());
    // Each model owns its list of three hidden beads, and every drop reveals the last one left:
    // the third, then the second, then the first. Further drops find the list empty and change
    // nothing.
    onHidden(falling, [missing]() mutable {
      if (missing.empty()) return;
      missing.back()->show();
      missing.pop_back();
    });
  }
}

}  // namespace

void beadDish(const TitrationBench& bench) {
  constexpr int kBeads = 18;
  constexpr float kGoldenAngle = 137.508f;
  Node& dish = shallowDish(bench.root, {"BeadDish", kBeadDish});
  for (int i = 0; i < kBeads; ++i) {
    // The square root spreads the beads evenly over the area instead of crowding the middle: bead
    // 0 lies 0.05 from the centre and bead 17 about 0.296.
    const float fromMiddle = 0.3f * std::sqrt((float(i) + 0.5f) / kBeads);
    const Vec3 at = turn(kGoldenAngle * float(i), kUp) * Vec3{fromMiddle, kDishFloor + kBeadRadius, 0};
    clickable(glassBead(dish, {"BLQ", at}), {{-0.3f, -0.08f, -0.3f}, {0.3f, 0.4f, 0.3f}});
  }

  Node& falling = bench.desk.addChild("BLQH");
  for (const char* name : {"BLQ1_D", "BLQ2_D", "BLQ3_D"}) fallingBead(falling, name, kFlask);
  // One falling bead serves all the drops of the blank. This call also creates "GKP_ZM_666", so it
  // must stay ahead of the lookup below.
  beadsOfBlank(bench, fallingBead(falling, "BLQ4_D", kBlankFlask));
  // Hasty clicks can empty the dish, so it is full again for the blank.
  onShown(bench.desk.child("GKP_ZM_666"), [&dish] {
    for (auto& bead : dish.children()) bead->show();
  });
}

}  // namespace waterlab::scenes::hx33
