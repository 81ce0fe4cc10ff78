/*
 * Runs the panels around the bench: curve points that are set by a press, the tooltip of a tube,
 * and the sliding menu. Each point only records its own press, and UI::update polls them to end
 * the experiment.
 */
#include "spectro/bench/panels.h"

#include <cstdio>

#include "engine/application.h"
#include "engine/ui/button.h"
#include "spectro/bench/vessels.h"

namespace waterlab::spectro {

void UiDian::onPointerDown() {
  Dian = true;
  static_cast<BoxStyle&>(node().get<Image>()) = Ui_Sprite;
  node().get<Button>().setEnabled(false);
}

void UiDian::showLabels(bool shown) {
  for (const Ref<Node>& label : UI) label->setActive(shown);
}

void UI::update() {
  // Once all are set, the lines below run on every frame, so the closing hint replaces any that
  // arrives later.
  if (!std::all_of(Dian.begin(), Dian.end(), [](const Ref<UiDian>& point) { return point->Dian; })) return;
  ASS.TiShi(hint::kFinished);
  ASS.BuShu = Step::Finished;
  ASS.GBButtonZhiDaole->show();
  Xian->show();
}

void UiShuZhi::onMouseOver() {
  if (!solutionOf(ASS.BuShu)) return;
  tooltip_.panel->show();
  tooltip_.MingCheng->text = title_;
  for (Solution solution : kSolutions) {
    char millilitres[24];
    // Divides by 1000 and drops trailing zeros: 1500 is shown as 1.5.
    std::snprintf(millilitres, sizeof millilitres, "%.7g",
                  node().get<BiSeGuan>().amounts[solution].added / 1000);
    tooltip_.amounts[solution]->text = millilitres;
  }
}

void UiShuZhi::onMouseExit() {
  for (const Ref<Text>& amount : tooltip_.amounts) amount->text.clear();
  tooltip_.MingCheng->text.clear();
  tooltip_.panel->hide();
}

void UIMain::start() { CaiDan->setPosition({innerEnd->position().x, CaiDan->position().y, 0}); }

void UIMain::update() {
  constexpr Vec3 kStep{10, 0, 0};
  const Vec3 position = CaiDan->position();
  // The test includes the end itself, so the menu rests just past it: with innerEnd at 100 it goes
  // from 100 to 90 and stops.
  if (!out_ && position.x >= innerEnd->position().x) CaiDan->setPosition(position - kStep);
  if (out_ && position.x <= outerEnd->position().x) CaiDan->setPosition(position + kStep);
}

void UIMain::CC() { app().loadScene(ASS.experiment.scene); }

void UIMain::FH() { app().loadScene("asd2_2"); }

void UIMain::TC() {
  if (ASS.experiment.quitDeletesSettings) app().settings().deleteAll();
  app().quit();
}

}  // namespace waterlab::spectro
