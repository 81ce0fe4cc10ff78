/*
 * Holds the texts that tell the student what to do next. They are also the states of the
 * experiment: the click handlers compare the current hint with these constants to decide whether a
 * click counts, and the routines set the next one when a step is done. Changing the wording is
 * therefore harmless to the handlers, while removing a constant or setting it elsewhere changes
 * the sequence.
 */
#pragma once

#include "titration_hx/common/hints.h"

// The hints of the dissolved-oxygen determination, in the order in which they appear between the shared ones.
namespace waterlab::hx::hint {
// Being inline, the namespace lets code write hint::kTakeBottle without naming hx1.
inline namespace hx1 {

// clang-format off
inline constexpr Hint kTakeBottle = "　　请点击溶氧瓶，用采水器采集水样。";
inline constexpr Hint kGoToSampler = "　　请点击采水器移动到采水器视角,到水池采集水样。";
inline constexpr Hint kOpenHoseClamp = "　　请点击止水夹，采集水样。";
inline constexpr Hint kRinseBottle = "　　请点击溶氧瓶润洗2到3次。";
inline constexpr Hint kFillBottle = "　　请左键点击止水夹用溶氧瓶采取水样。";
inline constexpr Hint kOverflowing = "　　将胶管再插入瓶底，令水样缓慢注入瓶内，并溢出2~3瓶体积的水。";
inline constexpr Hint kStopperBottle = "　　请点击溶氧瓶将溶氧瓶盖上溶氧瓶盖，完成采集。";
inline constexpr Hint kPutBottleDown = "　　请左键点击桌面将溶氧瓶放到桌子上。";

inline constexpr Hint kOpenManganese = "　　请点击硫酸锰溶液的瓶盖，拿下瓶盖。";
inline constexpr Hint kTakeGraduatedPipette = "　　请点击吸量管吸取硫酸锰溶液。";
inline constexpr Hint kDrawManganese = "　　请左键点击吸耳球吸取硫酸锰溶液0.5mL。";
inline constexpr Hint kAddManganese = "　　请平视吸量管读取数值再点击桌面上的溶氧瓶，加入硫酸锰溶液。";
// Set after the manganese sulfate and again after the iodide. HX2Camera::WuTi_name1 tells the two
// apart.
inline constexpr Hint kWashGraduatedPipette = "　　请点击水管，用水清洗吸量管。";
inline constexpr Hint kRinseGraduatedPipette = "　　请点击纯水瓶，用纯水清洗吸量管。";

// Set by the acknowledge button, not by a routine, once the pipette has been wiped.
inline constexpr Hint kOpenIodide = "　　请点击碱性KI溶液瓶盖向水样瓶中加入碱性KI0.5mL。";
inline constexpr Hint kDrawIodideRinse = "　　请点击吸耳球，吸取0.5mL碱性KI溶液。";
inline constexpr Hint kPourOffIodide = "　　请按住右键移动视角点击水池，用碱性KI试剂润洗吸量管。";
inline constexpr Hint kDrawIodide = "　　请左键点击吸耳球，吸取碱性KI溶液加入到溶氧瓶中。";
inline constexpr Hint kAddIodide = "　　请点击溶氧瓶，将碱性KI溶液加入进溶氧瓶当中。";
inline constexpr Hint kInvertToFix = "　　请点击溶氧瓶盖，盖好瓶塞反复倒转20次左右，使溶氧被完全固定。静置，待黄色沉淀降到瓶的中部后可以进行酸化。";
// Stands for five seconds while ZM_RYP_G_ie waits, and gives way to kOpenAcid by itself.
inline constexpr Hint kSettling = "　　静置，等待沉淀下降到瓶的中部。";

inline constexpr Hint kOpenAcid = "　　请左键点击硫酸瓶塞，用吸量管吸取硫酸溶液润洗吸量管。";
inline constexpr Hint kDrawAcidRinse = "　　请点击吸耳球，吸取硫酸溶液进行润洗。";
inline constexpr Hint kPourOffAcid = "　　请按住右键移动视角，左键点击水池。";
inline constexpr Hint kDrawAcid = "　　请左键点击吸耳球，吸取硫酸溶液加入到溶氧瓶中。";
inline constexpr Hint kAddAcid = "　　平视读取数值,点击溶氧瓶加入（1+1）硫酸溶液到溶氧瓶中。";
// The acid has a wash hint of its own, unlike the two reagents before it.
inline constexpr Hint kWashAcidPipette = "　　请点击水管清洗吸量管。";
inline constexpr Hint kInvertToDissolve = "　　请点击溶氧瓶盖将溶氧瓶反复倒转摇匀，使沉淀完全溶解呈黄褐色。";

// Follows the inversion that dissolves the precipitate, when RYP_Zhuan_G_ie has run to its end.
inline constexpr Hint kTakeTransferPipette = "　　请点击移液管在溶氧瓶吸取少量试剂润洗移液管。";
inline constexpr Hint kDrawSolutionRinse = "　　请点击吸耳球吸取试剂。";
inline constexpr Hint kPourOffSolution = "　　请点击水槽,润洗移液管后，倒掉管内试剂。";
inline constexpr Hint kDrawSolution = "　　请左键点击吸耳球吸取实验所用试剂。";
inline constexpr Hint kRinsingPipette = "　　利用纯水清洗移液管。";

inline constexpr Hint kUnclampBurette = "　　请点击碱式滴定管夹，取下碱式滴定管。";
// Also the hint at which the developer's jump to stage 7 arrives.
inline constexpr Hint kWashAlkalineBurette = "　　请点击水龙头清洗碱式滴定管。";
// Appears while the burette is still moving back into its clamp.
inline constexpr Hint kPlaceBeaker = "　　请点击烧杯放到滴定台上排除滴定管中的气泡。";
// The text gives no count; expelBubble asks for four presses.
inline constexpr Hint kExpelBubbles = "　　 请点击碱式滴定管胶管内的玻璃珠，排除里面的气泡。";

inline constexpr Hint kTitrateToYellow = "　　请点击碱式滴定管胶管内的玻璃珠，进行滴定。";
inline constexpr Hint kTakeStarch = "　　请点击淀粉指示剂瓶加入淀粉指示剂液体到锥形瓶中。";
inline constexpr Hint kAddStarch = "　　请点击淀粉指示剂的胶头加入淀粉指示剂液体。";
inline constexpr Hint kTurningBlue = "　　等待液体变为蓝色。";
inline constexpr Hint kTitrateToColourless = "　　请继续滴定至蓝色刚刚退去并且20秒之内不变回。";
inline constexpr Hint kReadEndPoint = "　　请左键点击碱式滴定管视线拉近平移至滴定管读取消耗硫代硫酸钠的体积，记录滴定消耗体积。";
// The last state, set by WoZhiDao::tidyUp.
inline constexpr Hint kOver = "　　本次实验结束，请在实验数据中进行记录及计算，根据需要进行平行测定。";

// For a student who takes the transfer pipette to the tap before using it.
inline constexpr Hint kRinseWashedPipette = "　　请左键点击纯水瓶在水池清洗移液管。";
inline constexpr Hint kDipWashedPipette = "　　请点击溶氧瓶吸取少量试剂润洗移液管。";

// Written by a developer shortcut, and answered by nothing.
inline constexpr Hint kShortcutToTransfer = "　　请点击移液管移动到水池，用水管清洗移液管。";
// clang-format on

}  // namespace hx1
}  // namespace waterlab::hx::hint
