/*
 * Supplies the texts, reagents and quantities of three photometric experiments, with one
 * calculation that tells how much of a solution a tube gets. Each record is built on the first
 * call of its function and then shared for the rest of the program. Arrays of reagents and names
 * follow the numbering of the solutions, with the standard first. The chart's steps are matched to
 * the strongest standard, so volumes, strength and steps must change together.
 */
#include "scenes/spectro/assay.h"

namespace waterlab::scenes::photometry {

// Tubes count from 1 and must not exceed spectro::kTubes, as the array is indexed with tube - 1.
// The standard differs from tube to tube; any other solution is 1000 µL up to the last tube that
// its dosing rule names and 0 after it. For ammonia, tube 5 gets 500 µL of standard.
int Assay::volume(spectro::Solution solution, int tube) const {
  if (solution == spectro::kStandard) return standard[tube - 1];
  return tube <= rules.dosings[solution].lastTube ? 1000 : 0;
}

// The curve uses tubes 2 to 7, so the blank in tube 1 is not one of its points. The strongest
// holds 1000 µL at 100 µg/mL, which is 100 µg, or five chart steps of 20.
const Assay& ammoniaAssay() {
  static const Assay assay{
      .rules = spectro::ammonia(),
      .title = "氨氮的测定（纳氏试剂分光光度法）",
      .element = "N",
      .reagents = {{{"氨氮标准\n使用液"},
                    {"酒石酸\n钾钠溶液"},
                    {"纳氏试剂", rgb(0xf0e08a, 0.6f), kAmberGlass}}},
      .shortNames = {"标准使用液", "酒石酸钾钠", "纳氏试剂"},
      .standardStrength = 100,
      .standard = {0, 100, 200, 300, 500, 700, 1000, 0},
      .firstCurveTube = 2,
      .massStep = 20,
      .absorbanceStep = 0.1f,
      .principle =
          "　　以游离氨或铵离子形式存在的氨氮，在碱性条件下与纳氏试剂反应，生成黄棕色络合物，颜色的深浅与氨氮"
          "含量成正比。",
      .equations = "NH₄⁺ + 2[HgI₄]²⁻ + 4OH⁻ = HgO·Hg(NH₂)I + 7I⁻ + 3H₂O",
      .remark = "　　先加酒石酸钾钠，以掩蔽钙、镁离子。纳氏试剂含汞，有毒且有腐蚀性，废液须单独收集。"};
  return assay;
}

// Here the curve starts with tube 1, which has no standard. Tube 6 holds 600 µL at 5 µg/mL, which
// is 3 µg, or five steps of 0.6. The third reagent's colour is written out because the amber glass
// comes after it.
const Assay& nitriteAssay() {
  static const Assay assay{
      .rules = spectro::nitrite(),
      .title = "亚硝酸盐氮的测定（萘乙二胺分光光度法）",
      .element = "N",
      .reagents = {{{"亚硝酸盐\n标准使用液"}, {"磺胺"}, {"盐酸\n萘乙二胺", kWater, kAmberGlass}}},
      .shortNames = {"标准使用液", "磺胺", "盐酸萘乙二胺"},
      .standardStrength = 5,
      .standard = {0, 50, 100, 200, 400, 600, 0, 0},
      .firstCurveTube = 1,
      .massStep = 0.6f,
      .absorbanceStep = 0.06f,
      .principle =
          "　　在酸性介质中，亚硝酸盐与磺胺发生重氮化反应，生成的重氮盐再与盐酸萘乙二胺偶联，得到红色偶氮染料"
          "，颜色的深浅与亚硝酸盐氮含量成正比。",
      .equations =
          "H₂NSO₂C₆H₄NH₂ + NO₂⁻ + 2H⁺ = H₂NSO₂C₆H₄N₂⁺ + 2H₂O\n"
          "ArN₂⁺ + C₁₀H₇NHCH₂CH₂NH₂ = Ar−N=N−C₁₀H₆NHCH₂CH₂NH₂ + H⁺",
      .remark = "　　Ar 表示 H₂NSO₂C₆H₄−。必须先加磺胺，后加盐酸萘乙二胺，次序不能颠倒。"};
  return assay;
}

// Tubes 1 to 6 form the curve. The strongest holds 500 µL at 30 µg/mL, which is 15 µg, or five
// steps of 3.
const Assay& phosphateAssay() {
  static const Assay assay{.rules = spectro::phosphate(),
                           .title = "活性磷酸盐的测定（磷钼蓝分光光度法）",
                           .element = "P",
                           .reagents = {{{"磷酸盐\n标准使用液"},
                                         {"硫酸-钼酸铵\n酒石酸锑钾\n混合溶液"},
                                         {"抗坏血酸", kWater, kAmberGlass}}},
                           .shortNames = {"标准使用液", "混合溶液", "抗坏血酸"},
                           .standardStrength = 30,
                           .standard = {0, 100, 200, 300, 400, 500, 0, 0},
                           .firstCurveTube = 1,
                           .massStep = 3,
                           .absorbanceStep = 0.06f,
                           .principle =
                               "　　在酸性介质中，活性磷酸盐与钼酸铵反应生成磷钼黄；在酒石酸锑钾存在下，它被"
                               "抗坏血酸还原为磷钼蓝，颜色的深浅与磷酸盐含量成正比。",
                           .equations =
                               "PO₄³⁻ + 12MoO₄²⁻ + 27H⁺ = H₃PMo₁₂O₄₀ + 12H₂O\n"
                               "PMo₁₂O₄₀³⁻ + 2C₆H₈O₆ = PMo₁₂O₄₀⁷⁻ + 2C₆H₆O₆ + 4H⁺",
                           .remark = "　　第二式为简化式，略去了锑。砷酸盐和高浓度的硅酸盐会使结果偏高。"};
  return assay;
}

}  // namespace waterlab::scenes::photometry
