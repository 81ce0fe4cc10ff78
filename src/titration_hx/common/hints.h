#pragma once

#include <string_view>

// The hints that more than one titration experiment shows. The hint on screen is the experiment's state, and
// is compared exactly: the two ideographic spaces and the width of every comma belong to the text.
namespace waterlab::hx::hint {

using Hint = std::string_view;

// clang-format off
inline constexpr Hint kIntro = "　　您可以通过“菜单”了解实验内容和实验原理，并进行平行测定和记录实验数据。接下来请开始实验。";
inline constexpr Hint kWashFlask = "　　请点击锥形瓶到水池用水管进行清洗。";
inline constexpr Hint kRinseFlaskWithPureWater = "　　请点击纯水瓶清洗锥形瓶。";
inline constexpr Hint kRinsePipetteWithPureWater = "　　请点击纯水瓶，用纯水清洗移液管。";
inline constexpr Hint kDeliverSample = "　　请点击锥形瓶用移液管移动水样于锥形瓶中。";
inline constexpr Hint kWashUsedPipette = "　　请点击水龙头清洗移液管。";
inline constexpr Hint kRinseUsedPipette = "　　请点击纯水瓶，清洗移液管后放回。";
inline constexpr Hint kWipeGraduatedPipette = "　　吸量管清洗后用擦镜纸吸干其外表水。";
inline constexpr Hint kRinseAlkalineBurette = "　　请点击纯水瓶清洗碱式滴定管。";
inline constexpr Hint kRinseWithThiosulfate = "　　请点击硫代硫酸钠瓶用硫代硫酸钠润洗碱式滴定管。";
inline constexpr Hint kFillWithThiosulfate = "　　请点击硫代硫酸钠瓶将硫代硫酸钠加入到碱式滴定管中。";
inline constexpr Hint kReadFilledBurette = "　　请点击碱式滴定管视线拉近平移至滴定管读取碱式滴定管上的刻度。";
inline constexpr Hint kClampFilledBurette = "　　请点击滴定管夹，将滴定管固定到滴定架上。";
inline constexpr Hint kPlaceFlaskOnStand = "　　请点击锥形瓶放到滴定台上用滴定管进行滴定。";
inline constexpr Hint kOpenDataForm = "　　请点击菜单中的实验数据按钮，填写实验数据并计算。";
inline constexpr Hint kPleaseTidyUp = "　　请将使用后的试剂、药品盖好归位,仪器清洗后放置回原位。";
inline constexpr Hint kTidyUp = "　　使用后的试剂、药品盖好归位,仪器清洗后放置回原位。";
inline constexpr Hint kFinished = "　　实验完成！";
// clang-format on

}  // namespace waterlab::hx::hint
