#pragma once

#include "scenes/hx/common/bench.h"
#include "scenes/motion/motion.h"

namespace waterlab::scenes {

// "jiazione", the rack, with the transfer pipette in it twice: "HYG", which can be clicked, and the hidden
// "HYG_RYP", which stands there once it has been rinsed.
Node& rackedPipette(const TitrationBench& bench, Vec3 at);

// The pipette held ready beside the high tap.
Place waitingAtSink(const TitrationBench& bench);

// A pipette with its tip deep in `vessel`, just inside its neck, or clear above it.
Place dippedInto(Node& vessel);
Place inNeckOf(Node& vessel);
Place overMouth(Node& vessel);

// The right hand on any pipette; `holder` is the pipette, or a child at its origin. Switched on, its animator
// slides it up to close the pipette with the index finger, which is lifted while "yes" is set.
Node& pipetteHand(Node& holder, const std::string& name);
// The same, already closing the pipette. Its animator is on, and lifts the finger unless its speed is 0.
Node& cappingHand(Node& holder, const std::string& name);
// The same with the finger lifted; hidden, and without an animator.
Node& liftedFinger(Node& holder, const std::string& name);

// A clickable suction bulb in the left hand, on top of any pipette. For its animator see `drawsLiquid`.
Node& bulbOn(Node& pipette, const std::string& name, float squeeze, float draw);

// A stream from the pipette's tip down to the height `downTo`, whenever the level of `liquid` is falling.
Node& runsOut(Node& pipette, Node& liquid, float downTo = 0.1f);

// A hidden transfer pipette in the right hand, `name`, with all that the routines switch: the clickable bulb
// `bulb` in the left hand, the liquid "XinHYG_YMA", the hand under "XLG_LSM_Guan22 (1)", and the hand with
// its finger lifted, "SZ_TaiQi". Its own animator is left to the scene.
Node& pipetteWithBulb(Node& parent, const std::string& name, const std::string& bulb, Color liquid = kWater);

// The animator of a suction bulb: squeezed for `squeeze` seconds, let go over `draw`, then taken away.
void drawsLiquid(Node& bulb, float squeeze, float draw);

}  // namespace waterlab::scenes
