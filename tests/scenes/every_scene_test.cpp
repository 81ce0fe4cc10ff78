// What must hold in every scene.
#include <gmock/gmock.h>

#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/rehearsal.h"

namespace waterlab::testing {
namespace {

class EveryScene : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryScene, FitsItsPanelsOnAPhone) {
  // A wide, low screen of 915 x 412 pixels, where panels run out of height first.
  Rehearsal lab(GetParam(), {.screen = {915, 412}});
  for (Canvas* canvas : lab.app.scene().all<Canvas>()) {
    canvas->node().walk([](const Node& element) {
      // A sliding menu waits off the screen.
      if (!element.tryGet<Graphic>() || element.path().find("/CaiDan") != std::string::npos) return;
      const Rect rect = element.get<UiRect>().screenRect();
      // One pixel of rounding is allowed on each side, hence -1 to 916 and -1 to 413.
      EXPECT_TRUE(rect.min.x > -1 && rect.min.y > -1 && rect.max().x < 916 && rect.max().y < 413)
          << element.path();
    });
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, ::testing::ValuesIn(scenes::names()));

// It is shared and never cleared, and what no longer fits would be a blank on a label.
TEST(AllScenes, FindRoomInThePrintAtlas) {
  // Each temporary Rehearsal loads its scene and is gone at once; what stays behind is the glyphs
  // it put into the shared atlas.
  for (const std::string& scene : scenes::names()) Rehearsal{scene};
  // The 95 printable ASCII characters go in on top of what the scenes used.
  for (char32_t character = ' '; character <= '~'; ++character)
    printAtlas().glyph(character, kPrintPixelsPerEm);
  EXPECT_FALSE(printAtlas().full());
}

class EveryExperiment : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryExperiment, ResetsAndLeavesInTheMiddleOfARoutine) {
  Rehearsal lab(GetParam());
  const std::string firstHint = lab.hint();
  const auto playIntoARoutine = [&] {
    // The goal is fixed when the lambda is made: with 3 hints so far it is 8. Waiting also for a
    // busy routine makes sure that the menu interrupts one.
    lab.playUntil([&, goal = lab.hints.size() + 5] {
      return lab.hints.size() >= goal && !lab.app.scene().routines().idle();
    });
  };
  playIntoARoutine();
  lab.student.chooseFromMenu("重置");
  // The wait gives a routine that outlived the reset time to show itself by changing the hint.
  lab.student.wait(10);
  EXPECT_EQ(lab.hint(), firstHint);

  playIntoARoutine();
  lab.student.chooseFromMenu("返回");
  lab.student.wait(10);
  // The way back leads to one of two menus, depending on the experiment.
  EXPECT_THAT(lab.app.sceneName(), ::testing::AnyOf("HX_Zhu", "asd2_2"));
  EXPECT_THAT(lab.surprises(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EveryExperiment, ::testing::ValuesIn(scenesWithWalkthrough()));

}  // namespace
}  // namespace waterlab::testing
