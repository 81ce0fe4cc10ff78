/*
 * Lays the flat interface over the scene: the hint box, the error line, the tube tooltips, the
 * panels and the sliding menu. Widgets are made on the canvas and handed to the controller or to
 * the UI component, and presses come back through listeners that call those. The controller's
 * tubes must already be in place, since the tooltips are attached to them.
 */
#include "scenes/spectro/panels.h"
#include "scenes/spectro/stations.h"
#include "scenes/widgets/hint_box.h"
#include "scenes/widgets/menu.h"

namespace waterlab::scenes::photometry {
namespace {

// Along the bottom of the screen; presses pass through.
Node& card(Node& canvas, const std::string& name, const Placement& placement) {
  Node& card = box(canvas, name, placement).hide();
  card.get<Image>().takesPointer = false;
  return card;
}

void errorLine(const Stage& stage) {
  Node& ground = card(stage.canvas, "Notice", {{0.5f, 0}, {90, theme::kMargin}, {300, 46}});
  Text& line = label(ground, "CuoWuTishi", filling(), "",
                     {.size = 22, .color = theme::kWarning, .align = {0.5f, 0.5f}, .bold = true});
  // The check hangs on the canvas and not on the card: once hidden, the card could not run the
  // test that is to show it again.
  whileShown(stage.canvas, [&ground, &line] { ground.setActive(!line.text.empty()); });
  stage.rules.CuoWuTishi = line;
}

void tubeTooltips(const Stage& stage) {
  Node& panel = card(stage.canvas, "Tooltip", {{1, 0}, {-theme::kMargin, theme::kMargin}, {270, 128}});
  spectro::UiShuZhi::Tooltip tooltip{panel,
                                     label(panel, "Title", topLeft(14, 6, 240, 30), "", theme::kHeading)};
  for (spectro::Solution solution : spectro::kSolutions) {
    // Rows are 28 apart below the title: y is 38, 66 and 94 for solutions 0, 1 and 2, and the last
    // ends at 122 within the card's 128.
    const float y = 38 + 28 * float(solution);
    label(panel, "Name", topLeft(14, y, 180, 28), stage.assay.shortNames[solution] + " / mL");
    tooltip.amounts[solution] = label(panel, "Amount", topLeft(196, y, 66, 28), "");
  }
  // Tubes are numbered from 1 but stored from 0. They share one card and differ only in the title
  // passed here.
  for (int number = 1; number <= spectro::kTubes; ++number)
    stage.rules.GBBiXueGuan[number - 1]->node().add<spectro::UiShuZhi>(
        stage.rules, tooltip, std::to_string(number) + "号比色管已加入");
}

// The list slides out from the left to its place under the button, and is not shown at its inner end.
void slidingMenu(const Stage& stage, spectro::UI& ui) {
  auto& slide = stage.canvas.add<spectro::UIMain>(stage.rules);
  ExperimentMenu menu(stage.canvas, [&slide] { slide.jiantou(); });
  Node& list = menu.list();
  slide.CaiDan = list;
  slide.innerEnd = area(stage.canvas, "MenuInnerEnd", topRight(80, 0, 0, 0));
  slide.outerEnd = area(stage.canvas, "MenuOuterEnd", topRight(18, 0, 0, 0));
  // This too runs on the canvas, because the list could not switch itself back on.
  whileShown(stage.canvas,
             [&list, &slide] { list.setActive(list.position().x > slide.innerEnd->position().x); });

  menu.item("实验内容", [&ui] { ui.ButtonShiYanNeiRong(); });
  menu.item("实验原理", [&ui] { ui.ButtonShiYanYuanLi(); });
  menu.item("实验数据", [&ui] { ui.ButtonShiYanShuJu(); });
  menu.item("提示开关", [&ui] { ui.ButtonShiYanTiShi(); });
  menu.item("重置", [&slide] { slide.CC(); });
  menu.item("返回", [&slide] { slide.FH(); });
  menu.item("退出", [&slide] { slide.TC(); });
}

}  // namespace

void interface(const Stage& stage) {
  const HintBox hints = hintBox(stage.canvas, "");
  stage.rules.CaoZuoTiShi = hints.label;
  stage.rules.GBButtonZhiDaole =
      hints.acknowledge.addListener([&rules = stage.rules] { rules.PlayButton_1(); }).node();
  // The panels and the menu both take this component, so it is made before them.
  auto& ui = stage.canvas.add<spectro::UI>(stage.rules);
  ui.ShiYanTiShi = hints.bar;
  errorLine(stage);
  tubeTooltips(stage);
  panels(stage.canvas, stage.assay, ui);
  slidingMenu(stage, ui);
}

}  // namespace waterlab::scenes::photometry
