/*
 * Builds the three reading panels of an experiment: the steps, the principle, and the data with
 * its tables and standard curve. Texts, volumes and readings come from the assay, so one set of
 * functions serves different experiments. The chart is worked out once while the data panel is
 * being built; its points and its hidden line are left with the UI component, as are the finished
 * panels.
 */
#include "scenes/spectro/panels.h"

#include <cstdio>

#include "scenes/widgets/panel.h"

namespace waterlab::scenes::photometry {
namespace {

using spectro::kTubes;
using std::to_string;

std::string decimal(float value) {
  // Keeps at most four significant digits and drops trailing zeros: 0.050 gives 0.05 and 2.0 gives
  // 2. Very large or small values turn to exponent form, which still fits in 24 characters.
  char text[24];
  std::snprintf(text, sizeof text, "%.4g", value);
  return text;
}

// The wording fixes what the assay does not supply here: six standard tubes, two sample tubes and
// a 50 mL filling. The volume table and the result formula repeat these figures, so they have to
// change together.
Node& contentPanel(Node& canvas, const Assay& assay) {
  const auto& names = assay.shortNames;
  return Panel(canvas, "ShiYanNeiRong", "实验内容：" + assay.title)
      .heading("步骤")
      .paragraph("1. 移液枪装上吸头，按表1向 50 mL 比色管中加入" + names[0] +
                 "。\n"
                 "2. 1～6 号管加纯水至刻度，7、8 号管加水样至刻度。\n"
                 "3. 按表1依次加入" +
                 names[1] + "和" + names[2] + "，每种试剂换一个吸头；摇匀，显色 " +
                 to_string(assay.rules.developingMinutes) +
                 " min。\n"
                 "4. 比色皿先用纯水洗，再用待测液润洗，然后装液。以 1 号管为参比，在 " +
                 to_string(assay.rules.wavelength) +
                 " nm 处测定吸光度。\n"
                 "5. 在“实验数据”中记录读数，最后点出六个点，画出标准曲线（画完实验即结束）。")
      .heading("提示中没有说到的操作")
      .paragraph(
          "· 取液、加液前，先点击试剂瓶或比色管的塞子把它打开。\n"
          "· 试剂瓶放回桌面后，点击瓶前的塞子把它盖好，然后才能更换吸头。\n"
          "· 震荡前，点击管前的塞子把比色管盖好；向比色皿倒液前再打开。\n"
          "· 放入第一只比色皿前，先点击样品室的蓝色盖子把它打开。\n"
          "· 加水、倒液、调节体积和波长都要按住不放；波长调好后，再点一次旋钮退出。")
      .note(
          "右键或双指拖动可转动视角，滚轮或双指捏合可缩放；点击后方的试剂架回到全景。点击仪器的显示屏可放大，"
          "再点一次退出。")
      .node();
}

Node& principlePanel(Node& canvas, const Assay& assay) {
  return Panel(canvas, "ShiYanYuanLi", "实验原理")
      .paragraph(assay.principle)
      .formula(assay.equations)
      .paragraph(assay.remark)
      .heading("测定波长：" + to_string(assay.rules.wavelength) + " nm")
      .paragraph(
          "　　根据朗伯－比尔定律，吸光度 A 与吸光物质的浓度 c 和光程 l "
          "成正比。以试剂空白为参比测定标准系列，"
          "作出标准曲线 A = a + b·m，再由水样的吸光度求出其含量。")
      .formula("A = −lg T = ε·l·c　　　ρ(" + assay.element + ")（mg/L）=（A − a）÷（b × V）")
      .note("T 为透射比，ε 为摩尔吸光系数；m 为比色管中 " + assay.element +
            " 的质量（µg）；a、b 为标准曲线的截距和斜率；V 为水样体积（50 mL）。")
      .node();
}

Table volumeTable(const Assay& assay) {
  // Nine column widths serve one name column and eight tubes, so a change of kTubes needs a change
  // here. The rows are a head, one for each solution, and the filling up.
  Table table{
      .name = "Volumes", .columns = {2.5f, 1, 1, 1, 1, 1, 1, 1, 1}, .rows = {{"表1（µL）"}}, .rowHeight = 27};
  for (spectro::Solution solution : spectro::kSolutions) table.rows.push_back({assay.shortNames[solution]});
  table.rows.push_back({"加至 50 mL"});
  // The table grows by one column for each tube, so every row gains exactly one cell per pass.
  // Solution rows are found at solution + 1 because row 0 is the head.
  for (int tube = 1; tube <= kTubes; ++tube) {
    table.rows.front().push_back(to_string(tube) + "号");
    for (spectro::Solution solution : spectro::kSolutions)
      table.rows[solution + 1].push_back(to_string(assay.volume(solution, tube)));
    table.rows.back().push_back(tube <= 6 ? "纯水" : "水样");
  }
  return table;
}

// Absorbance over mass, on a grid of five columns and four rows.
void chart(Node& frame, const Assay& assay, spectro::UI& ui) {
  // Five cells by four make a grid of 360 by 152. With the origin's 36 below it, this reaches 188
  // of the 194 units of height reserved by dataPanel.
  constexpr Vec2 kOrigin{56, 36}, kCell{72, 38};
  constexpr TextStyle kSmall{.size = 15, .color = theme::kQuietInk, .align = {0.5f, 0.5f}};
  // Turns measured values into a place in the frame. A mass of two mass steps and an absorbance of
  // 1.5 steps give x = 56 + 2 × 72 = 200 and y = 36 + 1.5 × 38 = 93.
  const auto at = [&](float mass, float absorbance) {
    return kOrigin + kCell * Vec2{mass / assay.massStep, absorbance / assay.absorbanceStep};
  };
  const auto around = [](Vec2 centre, Vec2 size) { return Placement{{0, 0}, centre - size / 2.f, size}; };
  const auto rule = [&](Vec2 from, Vec2 size, bool isAxis) {
    // Callers give a size of zero across the line; widening by 0.8 on either side makes it 1.6
    // thick and keeps it centred.
    box(frame, "Rule", {{0, 0}, from - 0.8f, size + 1.6f}, {isAxis ? theme::kInk : rgb(0xdbe5ea)});
  };
  // Counting down adds the axes, at i = 0, after the paler grid lines that they cross. The pass
  // for i = 5 makes only a vertical line, as there are no more than four rows.
  for (int i = 5; i >= 0; --i) {
    const Vec2 onX = kOrigin + Vec2{kCell.x * float(i), 0}, onY = kOrigin + Vec2{0, kCell.y * float(i)};
    rule(onX, {0, 4 * kCell.y}, i == 0);
    label(frame, "Mass", around(onX - Vec2{0, 20}, {50, 22}), decimal(assay.massStep * float(i)), kSmall);
    if (i == 5) continue;
    rule(onY, {5 * kCell.x, 0}, i == 0);
    label(frame, "A", around(onY - Vec2{32, 0}, {44, 22}), decimal(assay.absorbanceStep * float(i)), kSmall);
  }
  label(frame, "XAxis", around(kOrigin + Vec2{5 * kCell.x + 38, 0}, {56, 22}), "m / µg", kSmall);
  label(frame, "YAxis", around(kOrigin + Vec2{44, 4 * kCell.y - 13}, {80, 22}), "吸光度 A", kSmall);

  // Added before the points, so that it lies beneath them.
  Node& line = area(frame, "Xian", {{0, 0}}).hide();
  std::array<Vec2, 6> points;
  for (int i = 0; i < 6; ++i) {
    const int tube = assay.firstCurveTube + i;
    // Microlitres times µg/mL gives thousandths of a µg, hence the division: 500 µL at 10 µg/mL is
    // 5 µg. The conversion to float comes before it, so no fraction is cut off.
    const float mass = float(assay.standard[tube - 1] * assay.standardStrength) / 1000;
    // Tube 1 is the reference and reads 0 by definition. It has no entry in the readings, which
    // therefore start with tube 2 at index 0; each one used must be text that std::stof can parse.
    points[i] = at(mass, tube == 1 ? 0 : std::stof(assay.rules.readings[tube - 2]));
    Node& point = box(frame, "Dian" + to_string(i + 1), around(points[i], Vec2{28}),
                      {rgb(0xffffff, 0.6f), 14, theme::kAccent, 2});
    point.add<Button>();
    ui.Dian[i] = point.add<spectro::UiDian>();
    ui.Dian[i]->Ui_Sprite = {rgb(0x16708f, 0.8f), 14};
    // Above its point; the first one's stands to the right, clear of the axis.
    ui.Dian[i]->UI = {label(point, "Label", around({i == 0 ? 60.f : 14.f, 40}, {120, 22}),
                            to_string(tube) + "号，" + decimal(mass) + " µg", kSmall)
                          .node()};
  }

  // The line of least squares, from the first point to the last.
  Vec2 mean{0}, moments{0};
  for (Vec2 point : points) mean += point / 6.f;
  // Gathers the sum of dx² in x and of dx·dy in y; their quotient is the slope. The fit is made in
  // chart units, so the slope is already that of the drawn line. The masses must not all be equal,
  // or the divisor is zero.
  for (Vec2 point : points) moments += (point - mean) * (point.x - mean.x);
  const float slope = moments.y / moments.x, width = points.back().x - points.front().x;
  // The fitted line passes through the mean, which gives its height at the first point: with a
  // mean of (236, 100), a slope of 0.5 and a first x of 56, y = 100 − 90 = 10.
  line.get<UiRect>().setAnchoredPosition({points.front().x, mean.y + slope * (points.front().x - mean.x)});
  line.local.rotation = turn(glm::degrees(std::atan(slope)), kForward);
  // Since the stroke is turned, it must be longer than its horizontal span: a span of 360 at slope
  // 0.75 needs 360 × 1.25 = 450. Starting at −1.5 centres its thickness of 3.
  box(line, "Stroke", {{0, 0}, {0, -1.5f}, {width * std::hypot(1.f, slope), 3}}, {theme::kWarning});
  ui.Xian = line;
}

Node& dataPanel(Node& canvas, const Assay& assay, spectro::UI& ui) {
  Panel panel(canvas, "ShiYanShuJu", "实验数据", Panel::Position::Left);
  panel
      .note("标准使用液含 " + assay.element + ' ' + to_string(assay.standardStrength) + " µg/mL；波长 " +
            to_string(assay.rules.wavelength) + " nm；10 mm 比色皿")
      .table(volumeTable(assay))
      .table({.name = "Readings",
              .columns = {1, 1.5f, 1, 1.5f, 1, 1.5f, 1, 1.5f},
              .rows = {{"A₁", "#A1", "A₂", "#A2", "A₃", "#A3", "A₄", "#A4"},
                       {"A₅", "#A5", "A₆", "#A6", "A₇", "#A7", "A₈", "#A8"}},
              .hasHead = false,
              .rowHeight = 35});
  // The space is taken between the two tables, so the order of these calls places the chart under
  // the readings and above the result.
  chart(panel.space("Chart", 194), assay, ui);
  return panel
      .table({.name = "Result",
              .columns = {3, 1},
              .rows = {{"ρ(" + assay.element + ") =（A − a）÷（b × 50），mg/L", "#Result"}},
              .hasHead = false,
              .rowHeight = 35})
      .node();
}

}  // namespace

void panels(Node& canvas, const Assay& assay, spectro::UI& ui) {
  ui.ShiYanShuJu = dataPanel(canvas, assay, ui);
  ui.ShiYanNeiRong = contentPanel(canvas, assay);
  ui.ShiYanYuanLi = principlePanel(canvas, assay);
}

}  // namespace waterlab::scenes::photometry
