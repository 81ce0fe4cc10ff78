/*
 * Fills the canvas with the experiment's three text panels: the procedure, the theory with its
 * equations, and a table for the student's own readings. The text is fixed and nothing is computed
 * here. Its figures are typed in by hand, so a volume or concentration changed on the bench has to
 * be changed here too.
 */
#include "scenes/hx/hx33/stations.h"
#include "scenes/widgets/panel.h"

namespace waterlab::scenes::hx33 {

void panels(Node& canvas) {
  Panel(canvas, "SYNR_HX3", "实验内容：化学需氧量的测定（碱性高锰酸钾法）")
      .heading("目的")
      .paragraph("掌握用碱性高锰酸钾法测定水样化学需氧量（高锰酸盐指数）的方法，理解空白试验的作用。")
      .heading("仪器与试剂")
      .paragraph(
          "25 mL 碱式滴定管、移液管、吸量管、250 mL "
          "锥形瓶、玻璃珠、电炉、天平；氢氧化钠溶液、高锰酸钾标准溶液、硫酸溶液（1+3）、碘化钾、0.01000 "
          "mol/L 硫代硫酸钠标准溶液、淀粉溶液。")
      .heading("步骤")
      .paragraph(
          "1. 清洗并润洗移液管，分两次移取 100.0 mL 水样于锥形瓶中，加入 3 粒玻璃珠。\n"
          "2. 加入 1 mL 氢氧化钠溶液和 10.00 mL 高锰酸钾标准溶液，摇匀，煮沸 10 min。\n"
          "3. 冷却至室温，加入 5 mL 硫酸溶液和 0.5 g 碘化钾，在暗处放置 5 min。\n"
          "4. 用硫代硫酸钠滴定至淡黄色，加入 1 mL 淀粉溶液，再滴定至蓝色刚消失，记录 V₁。\n"
          "5. 另取 100.0 mL 纯水做空白试验，记录 V₂。计算结果，清洗仪器，试剂盖好归位。")
      .note(
          "看不到要点击的器材时，可拖动画面转动视角，用滚轮或双指捏合拉远。吸量管放入试剂瓶后，点击吸耳球吸液"
          "。滴定时每点击一次胶管内的玻璃珠，放出一滴溶液。");

  // In the result the 1000 turns grams into milligrams, and the mL of titrant and sample cancel.
  Panel(canvas, "SYYL_HX3", "实验原理")
      .paragraph(
          "　　在碱性、加热的条件下，用已知量且过量的高锰酸钾氧化水样中的需氧物质（以 C "
          "表示）。此时氯离子不被氧化，所以本法适用于海水等含盐量高的水样。")
      .formula("4MnO₄⁻ + 3C + H₂O = 4MnO₂↓ + 2HCO₃⁻ + CO₃²⁻")
      .paragraph(
          "　　酸化后，剩余的高锰酸钾和生成的二氧化锰把碘化钾氧化为碘，再以淀粉为指示剂，用硫代硫酸钠滴定。空"
          "白不消耗高锰酸钾，因此 V₂ 大于 V₁。")
      .formula(
          "2MnO₄⁻ + 10I⁻ + 16H⁺ = 2Mn²⁺ + 5I₂ + 8H₂O\nMnO₂ + 2I⁻ + 4H⁺ = Mn²⁺ + I₂ + 2H₂O\nI₂ + 2S₂O₃²⁻ = "
          "2I⁻ + S₄O₆²⁻")
      .heading("计算")
      .formula("COD（O₂，mg/L）= 8 × 1000 × c ×（V₂ − V₁）÷ V")
      .note(
          "c 为硫代硫酸钠标准溶液的浓度（mol/L）；V₁、V₂ 为水样和空白消耗的体积（mL）；V 为水样体积（mL）；8 "
          "为 1/4 O₂ 的摩尔质量（g/mol）。本实验略去了空白的酸化、加碘化钾和暗处放置，实际测定时不可省略。");

  // Field numbers run row by row: the first determination has fields 1, 4 and 7, and the mean has
  // 10, alone in a shorter row. Burette readings of 8.80 and then 19.85 give V₂ = 11.05 and COD =
  // 8000 × 0.01000 × 2.25 ÷ 100.0 = 1.80 mg/L.
  Panel(canvas, "SYSJ_HX3", "实验数据", Panel::Position::Left)
      .paragraph("c(Na₂S₂O₃) = 0.01000 mol/L，水样 V = 100.0 mL")
      .table({.name = "SYSJ_HX2_SJ",
              .columns = {2, 1, 1, 1},
              .rows = {{"项目", "第 1 次", "第 2 次", "第 3 次"},
                       {"水样消耗 V₁ / mL", "#InputField1", "#InputField2", "#InputField3"},
                       {"空白消耗 V₂ / mL", "#InputField4", "#InputField5", "#InputField6"},
                       {"COD /（mg/L）", "#InputField7", "#InputField8", "#InputField9"},
                       {"平均值 /（mg/L）", "#InputField10"}}})
      .formula("COD = 8000 × c ×（V₂ − V₁）÷ V")
      .note(
          "滴定管的初读数为 0.00 mL，读数估读到 0.01 mL。滴定空白前不补液，所以 V₂ 为第二次读数减去 "
          "V₁。选择菜单中的“平行测定”可重做实验，已填的数据会保留。");
}

}  // namespace waterlab::scenes::hx33
