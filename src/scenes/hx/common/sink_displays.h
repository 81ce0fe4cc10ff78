#pragma once

#include "scenes/hx/common/bench.h"
#include "scenes/motion/motion.h"

// The models that the routines show at the sink in place of a piece from the bench. All start hidden, are
// written in the sink's space, and are timed to the routines that show them.
namespace waterlab::scenes {

// "GKP_SC_F1", "GKP_SC_F", "GKP_SC_F2", "JiShui_GKP_SC_F2_F", "Di_LiuShui" and "daoshui2".
void flaskWashing(const TitrationBench& bench, Node& benchFlask, Node& benchWashBottle);

// A pipette or a burette in a hand, with water in it as the child "Liquid".
struct HeldTube {
  Node& tube;
  Node& water;

  explicit HeldTube(Node& tube, Color liquid = kWater, Side side = Side::Right);

  Place underTap() const;     // Its mouth under the high tap.
  Place beingFilled() const;  // Its mouth within reach of a bottle.
  Place level() const;        // For rolling.
  Place draining() const;     // Its tip over the basin.

 private:
  bool isLong() const;
};

// What runs from the tips of `tubes` into the basin.
Node& drainStream(Node& parent, const std::string& name, std::initializer_list<Ref<Node>> tubes,
                  Color color = kWater);

// A pipette that is filled at the high tap for 2 s, and whose animator then rolls and drains it in 4 s. Its
// stream `drained` is the logic's to show, halfway through, and is left out if that name is empty.
Node& pipetteUnderTap(const TitrationBench& bench, Node& pipette, Node& original, const std::string& drained);

// How full a tube is for a rinse.
inline constexpr float kRinseFill = 0.5f;

// The clip of `display` in which a wash bottle squirts into `held` from `arrived` to `filled`, and goes back
// within a second. What is added to the clip goes on with the tube.
Motion pureWaterSquirt(Node& display, const HeldTube& held, Node& original, Node& benchWashBottle,
                       float seconds, float arrived, float filled);

// Within `seconds` of `display` being shown, a wash bottle squirts into `tube`, which is rolled and drained.
// `tube` is a child of `display`, and `display` lies at the sink's origin.
Motion pureWaterRinse(Node& display, Node& tube, Node& original, Node& benchWashBottle, float seconds);

// "HYG_Xi2", "HYGShuiPingXi_F" and their water, for the "HYG" of a `rackedPipette`. Switched on, the animator
// of that takes it to the sink, and on "yes" back.
void pipetteWashing(const TitrationBench& bench, Node& rack, Node& washBottle);

// Within `seconds` of `display` being shown, `bottle` is poured into `burette`; both are its children.
void pourIntoBurette(Node& display, const HeldTube& burette, Node& bottle, float fill, float seconds);

}  // namespace waterlab::scenes
