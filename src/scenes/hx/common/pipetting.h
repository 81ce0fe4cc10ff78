#pragma once

#include "scenes/hx/common/bench.h"
#include "scenes/motion/motion.h"

namespace waterlab::scenes {

// "jiazione", the rack, with the transfer pipette in it twice: "HYG", which can be clicked, and the hidden
// "HYG_RYP", which stands there once it has been rinsed.
Node& rackedPipette(const TitrationBench& bench, Vec3 at);

// The pipette held ready beside the high tap.
Place waitingAtSink(const TitrationBench& bench);

// A pipette with its tip deep in `vessel`, or just inside its neck.
Place dippedInto(Node& vessel);
Place inNeckOf(Node& vessel);

// A hidden transfer pipette in the right hand, `name`, with all that the routines switch: the clickable bulb
// `bulb` in the left hand, the liquid "XinHYG_YMA", the hand under "XLG_LSM_Guan22 (1)", and the hand with
// its finger lifted, "SZ_TaiQi". Its own animator is left to the scene.
Node& pipetteWithBulb(Node& parent, const std::string& name, const std::string& bulb, Color liquid = kWater);

// The animator of a suction bulb: squeezed for `squeeze` seconds, let go over `draw`, then taken away.
void drawsLiquid(Node& bulb, float squeeze, float draw);

}  // namespace waterlab::scenes
