/*
 * These texts are shown to the user and also serve as the state of the experiment. Click methods
 * compare the current hint with a constant to decide whether a click counts, and routines set the
 * next one when their animation is far enough along. Changing which constant a routine sets
 * therefore changes the order of the steps. Two steps need different texts even where they ask for
 * nearly the same thing.
 */
#pragma once

#include "titration_hx/common/hints.h"

// The hints of the permanganate index, in the order in which they appear between the shared ones.
namespace waterlab::hx::hint {
// Being inline, it lets the code write hint::kBoilSample without naming hx33, just as for the
// shared hints.
inline namespace hx33 {

// clang-format off
inline constexpr Hint kCarryPipetteToSink = "　　请点击移液管，在水池清洗移液管。";
inline constexpr Hint kWashPipette = "　　请点击高水管，在水池清洗移液管。";
// Differs from kDipForSample only in where the comma stands. Both ask for a click on the same
// bottle, and clickSampleBottle() tells rinsing from sampling by them, so the two must not be made
// equal.
inline constexpr Hint kDipForRinse = "　　请点击水样瓶，获取水样加入到锥形瓶中。";
inline constexpr Hint kDrawRinsePortion = "　　请点击吸耳球，吸取水样润洗移液管。";
inline constexpr Hint kRinsePipetteWithSample = "　　请点击水池，开始润洗移液管。";
inline constexpr Hint kDipForSample = "　　请点击水样瓶获取水样，加入到锥形瓶中。";
inline constexpr Hint kDrawSample = "　　请点击吸耳球获取水样，加入到锥形瓶中。";
// GKP_HYG_ie() sets this and deliverSecondPortion() the next as progress texts; the routine runs
// on from one to the other without a click.
inline constexpr Hint kFirstSamplePortion = "　　取第一次50ML的水样。";
inline constexpr Hint kSecondSamplePortion = "　　取第二次50ML的水样，共取100ML的水样。";
// Stays current for three beads; the landing of the third brings kWashGraduatedPipette.
inline constexpr Hint kAddBeads = "　　请加入几粒玻璃珠以防爆沸";

inline constexpr Hint kWashGraduatedPipette = "　　请点击吸量管在水池处清洗吸量管后吸取1mL氢氧化钠溶液。";
inline constexpr Hint kRinseGraduatedPipette = "　　请点击纯水瓶，清洗吸量管后加入1mL氢氧化钠溶液到锥形瓶里。";
inline constexpr Hint kOpenAlkali = "　　请点击氢氧化钠溶液,将1mL氢氧化钠溶液加入到锥形瓶里。";
inline constexpr Hint kDrawAlkali = "　　请点击吸耳球，吸取1mL氢氧化钠溶液到锥形瓶上。";
inline constexpr Hint kDeliverAlkali = "　　请点击锥形瓶，加入1mL氢氧化钠溶液到锥形瓶里。";
inline constexpr Hint kWashAfterAlkali = "　　请点击水管在水池清洗吸量管。";
inline constexpr Hint kRinseAfterAlkali = "　　请点击纯水瓶，清洗吸量管后放回。";
inline constexpr Hint kTakePermanganatePipette = "　　请点击移液管,用移液管加入10.00mL高锰酸钾标准溶液,摇匀锥形瓶里的液体。";
inline constexpr Hint kDrawPermanganate = "　　请点击吸耳球，吸取高锰酸钾标准溶液润洗移液管。";
inline constexpr Hint kRinseWithPermanganate = "　　点击水池，用高锰酸碱润洗移液管2~3次。";
inline constexpr Hint kDeliverPermanganate = "　　请点击锥形瓶，将10.00mL高锰酸钾标准溶液加入到锥形瓶。";
inline constexpr Hint kWashAfterPermanganate = "　　请点击水管，在水池清洗移液管后放回。";
inline constexpr Hint kRinseAfterPermanganate = "　　请点击纯水瓶清洗移液管，清洗后放回。";

inline constexpr Hint kBoilSample = "　　请点击电磁炉，将锥形瓶置于覆盖有石棉网的电炉";
// Stands for three seconds before the counted minutes replace it.
inline constexpr Hint kHeating = "　　加热至沸，从冒出第一个气泡时开始计时煮沸10min。";
inline constexpr Hint kBoilingMinute = "　　加热至沸，从冒出第一个气泡时开始计时煮沸第";  // The number and "分钟" follow.
inline constexpr Hint kCoolSample = "　　请点击锥形瓶，冷却至室温用吸量管迅速加入硫酸5mL,由原来紫红色变为浅黄色。";
inline constexpr Hint kDrawAcid = "　　请点击吸量管迅速加入硫酸5mL加入硫酸后溶液由原来紫红色变为浅黄色。";
inline constexpr Hint kDeliverAcid = "　　请点击锥形瓶加入硫酸溶液5mL。";
inline constexpr Hint kWashAfterAcid = "　　请点击水管清洗吸量管，清洗吸取硫酸后的吸量管。";
inline constexpr Hint kRinseAfterAcid = "　　请点击纯水瓶，清洗吸取硫酸的吸量管。";
// Comes after the acid because in acid solution the remaining permanganate oxidizes iodide to
// iodine, which the thiosulfate then titrates.
inline constexpr Hint kWeighIodide = "　　请点击碘化钾，量取0.5g碘化钾。";
inline constexpr Hint kAddIodide = "　　请点击锥形瓶，把碘化钾加入到锥形瓶中。";
inline constexpr Hint kStandInDark = "　　在暗处放置5min。";

inline constexpr Hint kTakeBurette = "　　请点击碱式滴定管，加入硫代硫酸钠溶液滴定至淡黄色。";
inline constexpr Hint kWashBurette = "　　请点击水管，清洗碱式滴定管。";
inline constexpr Hint kPlaceSample = "　　请点击锥形瓶，用硫代硫酸钠溶液滴定至淡黄色。";
// Stays for five drops; the sixth click on the bead leads to the starch.
inline constexpr Hint kTitrateSampleToYellow = "　　请点击碱式滴定管胶管内的玻璃珠，用硫代硫酸钠溶液滴定至淡黄色。";
inline constexpr Hint kAddStarchToSample = "　　请左键点击淀粉溶液加入1mL淀粉溶液。";
inline constexpr Hint kTitrateSampleToEnd = "　　请点击碱式滴定管胶管内的玻璃珠,继续滴定至蓝色刚消失。";
// A press of the data button leaves this hint for kTakeBlankPipette, where the blank begins.
inline constexpr Hint kRecordV1 = "　　请点击菜单中的实验数据，记录消耗的硫代硫酸钠的体积V1。";

inline constexpr Hint kTakeBlankPipette = "　　请点击移液管，量取100mL纯水到锥形瓶中。";
inline constexpr Hint kFetchingPureWater = "　　请点击新的锥形瓶，加入100mL纯水。";
inline constexpr Hint kDrawPureWater = "　　请点击吸耳球，吸取100mL纯水。";
inline constexpr Hint kFirstWaterPortion = "　　量取第一次50mL纯水。";
inline constexpr Hint kSecondWaterPortion = "　　量取第二次50mL纯水。";
inline constexpr Hint kWashAfterWater = "　　请点击水管，清洗吸取纯水后的移液管。";
inline constexpr Hint kRinseAfterWater = "　　请点击纯水瓶清洗移液管，清洗后加入玻璃珠到锥形瓶里。";
inline constexpr Hint kAddBeadsToBlank = "　　请点击玻璃珠,加入玻璃珠到盛纯水的锥形瓶防爆沸。";
inline constexpr Hint kTakeBlankAlkali = "　　请点击吸量管，加入1mL氢氧化钠溶液。";
inline constexpr Hint kDrawBlankAlkali = "　　请点击吸耳球，吸取氢氧化钠溶液到锥形瓶中。";
inline constexpr Hint kWashAfterBlankAlkali = "　　请点击水管，清洗吸量管后用移液管准确加入高锰酸钾标准溶液。";
inline constexpr Hint kRinseAfterBlankAlkali = "　　请左键点击纯水瓶用纯水清洗吸量管，清洗后用移液管加入高锰酸钾标准溶液。";
inline constexpr Hint kDrawBlankPermanganate = "　　请点击移液管，用移液管加入高锰酸钾标准溶液。";
inline constexpr Hint kDeliverBlankPermanganate = "　　请点击第二个锥形瓶，将高锰酸钾标准溶液加入到第二个锥形瓶内。";
inline constexpr Hint kWashAfterBlankPermanganate = "　　请点击水管，清洗吸取过高锰酸钾的移液管。";
inline constexpr Hint kRinseAfterBlankPermanganate = "　　请点击纯水瓶清洗移液管，清洗后摇匀第二个锥形瓶溶液直至呈显紫红色。";
inline constexpr Hint kBoilBlank = "　　请点击电磁炉，将第二个锥形瓶置于电磁炉上。";
inline constexpr Hint kHeatingBlank = "　　加热至沸，准确煮沸10min。";
inline constexpr Hint kPlaceBlank = "　　煮沸10min后，点击碱式滴定管用硫代硫酸钠溶液滴定至淡黄色。";
// The same bead is clicked for the sample and the blank, so this wording has to stay distinct from
// kTitrateSampleToYellow.
inline constexpr Hint kTitrateBlankToYellow = "　　请点击碱式滴定管内的玻璃珠，用硫代硫酸钠溶液滴定至淡黄色。";
inline constexpr Hint kAddStarchToBlank = "　　请点击淀粉溶液,加入1mL淀粉溶液。";
inline constexpr Hint kTitrateBlankToEnd = "　　继续滴定至蓝色刚消失，记录消耗的硫代硫酸钠的体积";
inline constexpr Hint kRecordV2 = "　　请点击菜单中的实验数据，记录已消耗的硫代硫酸钠的体积V2。";
// clang-format on

}  // namespace hx33
}  // namespace waterlab::hx::hint
