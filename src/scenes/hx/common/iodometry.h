#pragma once

#include "scenes/hx/common/bench.h"
#include "scenes/labware/bottles.h"
#include "scenes/motion/motion.h"

// What the experiments that titrate iodine with thiosulfate have in common.
namespace waterlab::scenes {

inline const Reagent kThiosulfate{"硫代硫酸钠\n标准溶液", kWater, kAmberGlass};

// The titrated solution: at the start, near the end, and with starch.
inline constexpr Color kIodineBrown = rgb(0xc46f00, 1);
inline constexpr Color kStrawYellow = rgb(0xf0dd6a, 0.8f);
inline constexpr Color kStarchBlue = rgb(0x1b2a8c, 0.95f);

// The tip of a burette that is held for washing and reading, in the stand's space.
inline constexpr Vec3 kBuretteInHand{-0.9f, 0.35f, -1.1f};

// An alkaline burette in the clamp of a `titrationStand`. It holds the clickable tube "SuanDDG", the
// clickable bead "Cylinder101/DDBox", the drop "Cylinder101/DDG_ShuiDi", the hidden solution "Line16/DDGJSYM"
// at `startReading` mL, and the view points "SuanDDG_F_V3" (the tip) and "SuanDDG_F_V3_2" (that reading).
Node& clampedAlkalineBurette(Node& stand, const std::string& name, float startReading);

// Adds the hidden solution "Line16/DDGJSYM<image>", which is drawn in place of the first, and its view point
// "SuanDDG_F_V3_<view>".
void finalReading(Node& burette, int image, int view, float reading);

// Such a burette as "SuanDDG_F", with all that is shown at the sink while it is washed, rinsed and filled.
// Its animator takes it into the hand in 1 s when switched on, and clamps it again in 2 s on "yes" (state
// "Clamp"). Also makes the stand's clamp clickable. The bench must already hold "JiShui".
Node& preparedAlkalineBurette(const TitrationBench& bench, Node& stand, float startReading);

// "DFZSJ_F": the clickable starch bottle "DFZSJ", its dropper "DFZSJJT" with the drops "DDG_ShuiDi111" and
// "DDG_ShuiDi222", and the view point "DFZSJ2". Switched on, its animator holds the dropper over a conical
// flask at `flaskAt` within 1.5 s; "yes" puts it back, and clearing "yes" takes it out again.
Node& starchIndicator(const TitrationBench& bench, Vec3 at, Vec3 flaskAt);

}  // namespace waterlab::scenes
