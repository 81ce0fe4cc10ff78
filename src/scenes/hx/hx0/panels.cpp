/*
 * Builds the alkalinity titration's three text panels on one canvas: contents, principle and data
 * sheet. Each is a chain of calls that adds headings, paragraphs, formulas, tables and notes in
 * the order they are to be read. The panels share only the canvas. Their names match the UI_CaoZuo
 * methods that the menu calls in buildAlkalinityTitration.
 */
#include "scenes/hx/hx0/stations.h"
#include "scenes/widgets/panel.h"

namespace waterlab::scenes::hx0 {

void panels(Node& canvas) {
  Panel(canvas, "SYNR_HX0", "实验内容：碱度的测定（酸碱滴定法）")
      .heading("目的")
      .paragraph("掌握用盐酸标准溶液测定水样碱度的方法，练习移液管和酸式滴定管的洗涤、润洗与读数。")
      .heading("仪器与试剂")
      .paragraph(
          "25 mL 酸式滴定管、50 mL 移液管、250 mL 锥形瓶、洗耳球、胶头滴管、电炉；0.01000 mol/L "
          "盐酸标准溶液、酚酞指示剂、甲基红－次甲基蓝混合指示剂、纯水。")
      .heading("步骤")
      .paragraph(
          "1. 用自来水、纯水依次清洗锥形瓶和移液管，以少量水样润洗后，移取 50.00 mL 水样。\n"
          "2. 清洗酸式滴定管，用盐酸标准溶液润洗后装液，记录初读数 V₀。\n"
          "3. 加 2 滴酚酞，溶液呈粉红色；滴定至红色恰好消失，记录读数 V₁。\n"
          "4. 加入甲基红－次甲基蓝，继续滴定，溶液由浅黄色变为浅紫色。\n"
          "5. 加热煮沸，驱除二氧化碳，溶液回到浅黄色；再滴定至浅紫红色，记录读数 V₂。\n"
          "6. 平行测定三次，计算总碱度；清洗仪器，试剂盖好归位。")
      .note(
          "看不到要点击的器材时，可拖动画面转动视角，用滚轮或双指捏合拉远。按住旋塞向下拖动为开，向上拖动为关"
          "。");

  // With the readings in stations.h, 0.5, 2.1 and 12.4 mL, the two formulas give 1000 × 0.01 × 1.6
  // ÷ 50 = 0.32 and 1000 × 0.01 × 11.9 ÷ 50 = 2.38 mmol/L. The factor in the note makes the latter
  // about 119 mg/L as CaCO₃.
  Panel(canvas, "SYYL_HX0", "实验原理")
      .paragraph(
          "　　碱度是水中能与强酸作用的物质的总量，主要来自氢氧化物、碳酸盐和碳酸氢盐，可用盐酸标准溶液分两步"
          "滴定。")
      .heading("第一终点：酚酞由粉红色变为无色（pH 约 8.3）")
      .formula("OH⁻ + H⁺ = H₂O　　　CO₃²⁻ + H⁺ = HCO₃⁻")
      .heading("第二终点：混合指示剂变为浅紫红色（pH 约 5.2）")
      .formula("HCO₃⁻ + H⁺ = CO₂↑ + H₂O")
      .paragraph(
          "　　反应生成的二氧化碳会使指示剂提前变色，因此要煮沸驱除，待颜色恢复、溶液冷却后再滴定至终点。")
      .heading("计算")
      .formula("酚酞碱度（mmol/L）= 1000 × c ×（V₁ − V₀）÷ V\n总碱度（mmol/L）= 1000 × c ×（V₂ − V₀）÷ V")
      .note(
          "c 为盐酸标准溶液的浓度（mol/L）；V₀、V₁、V₂ 为滴定管读数（mL）；V 为水样体积（mL）。结果乘以 "
          "50.05，即为以 CaCO₃ 计的碱度（mg/L）。");

  // V₂ is subtracted from V₀ and not from V₁, because the burette is not refilled between the end
  // points.
  Panel(canvas, "SYSJ_HX0", "实验数据", Panel::Position::Left)
      .paragraph("c(HCl) = 0.01000 mol/L，水样体积 V = 50.00 mL")
      .table({.name = "SYSJ_HX0_SJ",
              .columns = {2, 1, 1, 1},
              .rows = {{"滴定管读数 / mL", "第 1 次", "第 2 次", "第 3 次"},
                       {"初读数 V₀", "#InputField1", "#InputField2", "#InputField3"},
                       {"第一终点 V₁", "#InputField4", "#InputField5", "#InputField6"},
                       {"第二终点 V₂", "#InputField7", "#InputField8", "#InputField9"}}})
      .formula("总碱度 = 1000 × c ×（V₂ − V₀）÷ V")
      .table({.name = "Bai",
              .columns = {3, 2},
              .rows = {{"总碱度平均值 /（mmol/L）", "#InputField9"}},
              .hasHead = false})
      .note(
          "视线与凹液面最低处相平，估读到 0.01 mL。两次滴定之间不补液，V₂ "
          "为累计读数。选择菜单中的“平行测定”可重做实验，已填数据会保留。");
}

}  // namespace waterlab::scenes::hx0
