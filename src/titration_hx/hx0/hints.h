/*
 * Names the states of the alkalinity titration by the texts shown to the student. Click rules
 * compare the current text with these constants, and routines set the next one. Two steps must
 * therefore never share a text, or a click could run the wrong one.
 */
#pragma once

#include "titration_hx/common/hints.h"

// The hints of the alkalinity titration, in the order in which they appear between the shared ones.
// The inner namespace keeps them apart from like-named hints of the other experiments.
namespace waterlab::hx::hint {
// Being inline, it lets code write hint::kBoil without naming hx0. A constant of the same name
// directly in hint would make that use ambiguous.
inline namespace hx0 {

// clang-format off
inline constexpr Hint kCarryPipetteToSink = "　　请点击移液管移动到水池，用水管清洗移液管。";
inline constexpr Hint kWashPipette = "　　请按住屏幕转动视角点击水管清洗移液管。";
inline constexpr Hint kDrawRinsePortion = "　　请点击水样瓶，点击洗耳球获取水样润洗锥形瓶与吸量管。";
inline constexpr Hint kDeliverRinsePortion = "　　请点击锥形瓶用移液管移动水样于锥形瓶中进行润洗。";
inline constexpr Hint kPourOutRinsePortion = "　　请点击水池，润洗锥形瓶。";
// This asks for the same bottle and bulb as kDrawRinsePortion, so the text is what tells the
// sample from the rinse portion.
inline constexpr Hint kDrawSample = "　　请点击水样瓶，点击洗耳球获取水样加入到锥形瓶中。";

inline constexpr Hint kTakeBurette = "　　请点击酸式滴定管，清洗酸式滴定管。";
inline constexpr Hint kWashBurette = "　　请按住屏幕转动视角点击水管，清洗酸式滴定管。";
inline constexpr Hint kRinseBuretteWithPureWater = "　　请点击纯水瓶，清洗酸式滴定管。";
inline constexpr Hint kRinseBuretteWithAcid = "　　请点击盐酸标准溶液，用盐酸标准溶液润洗酸式滴定管。";
inline constexpr Hint kFillBurette = "　　请点击盐酸标准溶液，用盐酸标准溶液加入到酸式滴定管。";
inline constexpr Hint kReadStart = "　　请点击滴定管，查看加入盐酸标准溶液的刻度。";
inline constexpr Hint kClampBurette = "　　请点击滴定架，放回酸式滴定管到滴定架上。";

// DFZSJ_ie1 leads from this hint to the next, and DFZSJJT_ie from there to kPutFlaskUnderBurette.
inline constexpr Hint kTakePhenolphthalein = "　　请点击酚酞指示剂，加入到锥形瓶内。";
inline constexpr Hint kAddPhenolphthalein = "　　请点击锥形瓶，向锥形瓶滴入酚酞指示剂。";
inline constexpr Hint kPutFlaskUnderBurette = "　　请点击滴定台底座，放上锥形瓶进行滴定。";
// Each of the three titrations has a start hint, for pulling the stopcock down, and a stop hint,
// for pushing it up.
inline constexpr Hint kStartFirstTitration = "　　请双指拉近视角，点住酸式滴定管开关，下拉开关开始滴定。";
inline constexpr Hint kStopFirstTitration = "　　请点住酸式滴定管开关，上拉开关停止滴定。";
inline constexpr Hint kReadFirstEndPoint = "　　请点击酸式滴定管，记录盐酸标准溶液用量。";

inline constexpr Hint kTakeMixedIndicator = "　　请通过按住屏幕变换视角，点击甲基红次甲基蓝加入到锥形瓶。";
inline constexpr Hint kTakeDropper = "　　请点击胶头滴管吸取甲基红次甲基蓝。";
inline constexpr Hint kAddMixedIndicator = "　　请点击胶头，吸取甲基红次甲基蓝加入到锥形瓶中。";
inline constexpr Hint kStartSecondTitration = "　　请双指拉近视角，点住酸式滴定管开关，下拉开关继续用盐酸标准溶液滴定至溶液由浅黄色变成浅紫色。";
inline constexpr Hint kStopSecondTitration = "　　请点住酸式滴定管开关，上拉开关结束滴定并且移至电磁炉加热煮沸驱赶反应生成的二氧化碳。";

inline constexpr Hint kBoil = "　　请点击电磁炉，加热煮沸驱赶反应生成的二氧化碳逐渐由浅紫色变成浅黄色为止。";
// Asks for no click.
inline constexpr Hint kHeating = "　　加热中！";
inline constexpr Hint kPutFlaskBack = "　　请点击滴定管底座，继续滴定至浅紫红色！";
inline constexpr Hint kStartLastTitration = "　　请双指拉近视角，下拉开关继续用盐酸标准溶液滴定至浅紫红色！";
inline constexpr Hint kStopLastTitration = "　　请点住酸式滴定管开关，上拉开关结束滴定并且记录第二次滴定盐酸标准溶液用量。";
// Left through the data button in the menu, not by a click in the scene.
inline constexpr Hint kRecordLastReading = "　　请点击菜单按钮内实验数据按钮，记录第二次滴定盐酸标准溶液用量。";
// clang-format on

}  // namespace hx0
}  // namespace waterlab::hx::hint
