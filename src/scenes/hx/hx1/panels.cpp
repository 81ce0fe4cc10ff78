/*
 * Builds the text panels of the dissolved oxygen determination on one canvas: contents, principle
 * and data sheet. Each chain adds its pieces in reading order, and the panels are independent of
 * each other. The data sheet repeats the formula and the fixed values of c and V, so a change to
 * these has to be made in several places.
 */
#include "scenes/hx/hx1/stations.h"
#include "scenes/widgets/panel.h"

namespace waterlab::scenes::hx1 {

void panels(Node& canvas) {
  Panel(canvas, "SYNR_HX", "实验内容：溶解氧的测定（碘量法）")
      .heading("目的")
      .paragraph("掌握溶解氧水样的采集、固定与碘量法测定，练习吸量管、移液管和碱式滴定管的使用。")
      .heading("仪器与试剂")
      .paragraph(
          "采水器、溶氧瓶、0.5 mL 吸量管、50 mL 移液管、25 mL 碱式滴定管、锥形瓶、烧杯；硫酸锰溶液、碱性 KI "
          "溶液、（1+1）硫酸、0.01000 mol/L 硫代硫酸钠标准溶液、淀粉指示剂。")
      .heading("步骤")
      .paragraph(
          "1. 采样：用水样润洗溶氧瓶，将胶管插到瓶底注水，溢出 2~3 瓶体积后盖好，不留气泡。\n"
          "2. 固定：在液面下依次加入硫酸锰、碱性 KI 溶液各 0.5 mL，盖好倒转约 20 次，静置。\n"
          "3. 酸化：沉淀降到瓶的中部后加入硫酸 0.5 mL，倒转摇匀，使沉淀完全溶解。\n"
          "4. 润洗移液管，移取 50.00 mL 溶液于锥形瓶；滴定管洗净、润洗、装液，读数 V₀，排气泡。\n"
          "5. 滴定至淡黄色，加入淀粉，继续滴定至蓝色刚刚退去且 20 秒内不变回，读数 V₁。\n"
          "6. 平行测定两次，计算溶解氧；清洗仪器，试剂盖好归位。")
      .note(
          "看不到要点击的器材时，可拖动画面转动视角，用滚轮或双指捏合拉远。采样时先点溶氧瓶，紧接着点采水器。"
          "点击吸量管可近看刻度，液面稳定后再点溶氧瓶。排气泡和滴定时，要反复点击玻璃珠。");

  // The 8000 comes from 32 g of O₂ per mole shared among 4 moles of thiosulfate: 8 g, or 8000 mg,
  // for each mole. For example, 5.00 mL of titrant gives 8000 × 0.01 × 5 ÷ 50 = 8.0 mg/L.
  Panel(canvas, "SYYL_HX2", "实验原理")
      .heading("固定：生成白色沉淀，随即被溶解氧氧化为黄棕色")
      .formula("Mn²⁺ + 2OH⁻ = Mn(OH)₂↓　　　2Mn(OH)₂ + O₂ = 2MnO(OH)₂↓")
      .heading("酸化：沉淀溶解，析出与溶解氧相当的碘，溶液呈黄褐色")
      .formula("MnO(OH)₂ + 2I⁻ + 4H⁺ = Mn²⁺ + I₂ + 3H₂O")
      .heading("滴定：以淀粉为指示剂，蓝色刚刚退去即为终点")
      .formula("I₂ + 2S₂O₃²⁻ = 2I⁻ + S₄O₆²⁻")
      .paragraph("　　淀粉要在滴定至淡黄色时才加入；加得过早，会吸附较多的碘，使终点拖后。")
      .heading("计算：1 mol O₂ 相当于 4 mol Na₂S₂O₃")
      .formula("溶解氧（mg/L）= 8000 × c ×（V₁ − V₀）÷ V")
      .note(
          "c 为硫代硫酸钠标准溶液的浓度（mol/L）；V₀、V₁ 为滴定管的初、终读数（mL）；V "
          "为移取的水样体积（mL）。空气饱和的淡水在 20 ℃ 时含溶解氧约 9.1 mg/L，25 ℃ 时约 8.3 mg/L。");

  // There is one column for each of the two parallel runs, and fields are numbered across the
  // rows: the second run uses 2, 4 and 6.
  Panel(canvas, "SYSJ_HX2", "实验数据", Panel::Position::Left)
      .paragraph("c(Na₂S₂O₃) = 0.01000 mol/L，水样体积 V = 50.00 mL")
      .table({.name = "SYSJ_HX2_SJ",
              .columns = {2, 1, 1},
              .rows = {{"项目", "第 1 次", "第 2 次"},
                       {"初读数 V₀ / mL", "#InputField1", "#InputField2"},
                       {"终读数 V₁ / mL", "#InputField3", "#InputField4"},
                       {"溶解氧 /（mg/L）", "#InputField5", "#InputField6"}}})
      .formula("溶解氧 = 8000 × c ×（V₁ − V₀）÷ V")
      .note("视线与凹液面最低处相平，估读到 0.01 mL。选择菜单中的“平行测定”可重做实验，已填数据会保留。");
}

}  // namespace waterlab::scenes::hx1
