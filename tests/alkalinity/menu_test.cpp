/*
 * Works the experiment's menu and data panel as a student would, and checks what becomes of the
 * entries. A fixture opens the bench and offers short ways to choose an item, fill in a field and
 * read a value back, either from the panel or from the stored settings. The two can differ, and
 * several tests depend on that difference.
 */
#include "alkalinity/menu.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "support/rehearsal.h"

namespace waterlab::testing {
namespace {

using namespace alkalinity;

class TotalAlkalinityMenu : public ::testing::Test {
 protected:
  void choose(const char* item) {
    lab.student.chooseFromMenu(item);
    lab.student.wait(0.5f);
  }
  // Opens the panel only if it is closed, because choosing the item of an open panel would close
  // it.
  void enter(const char* field, const std::string& text) {
    if (!lab.shown("SYSJ")) choose("实验数据");
    lab.student.click(field);
    lab.student.type(text);
  }
  std::string entry(const std::string& field) {
    return lab.find("Canvas/SYSJ/Entries/" + field).get<InputField>().text();
  }
  // The default tells a missing key from one stored with an empty text.
  std::string stored(const char* key) { return lab.app.settings().get<std::string>(key, "absent"); }

  Rehearsal lab{"JT3"};
};

TEST_F(TotalAlkalinityMenu, ParallelDeterminationKeepsTheEntriesUntilAReset) {
  enter("v23", "12.40");
  // Tab moves from v23 to vt1, so the next text is typed without a click.
  lab.student.pressKey(Key::Tab);
  lab.student.type("2.48");
  const Color plain = lab.find("Image (2)").get<Image>().color;
  choose("平行测定");
  EXPECT_EQ(lab.app.sceneName(), "JT3");
  EXPECT_EQ(entry("v23") + ' ' + entry("vt1"), "12.40 2.48");
  EXPECT_NE(lab.find("Image (2)").get<Image>().color, plain);

  enter("v11", "not kept");
  choose("重做本次");
  EXPECT_EQ(lab.app.sceneName(), "asd");
  // v11 was typed after the parallel determination and is lost on the redo, while v23 comes back.
  // The joined text equals "12.40" only if v11 is empty.
  EXPECT_EQ(entry("v11") + entry("v23"), "12.40");

  choose("重置");
  choose("重做本次");
  EXPECT_EQ(entry("v23"), "");
}

TEST_F(TotalAlkalinityMenu, EntriesAreStoredUnderTheirKeysAndDeletedAgain) {
  // Used twice, as the keys can be deleted in two ways and each needs stored entries to start
  // from.
  const auto store = [&] {
    enter("v22", "12.35");
    lab.find("Canvas").get<CongZhi>().CongZhiYX();
    lab.student.wait(0.1f);
    // vt3 was never filled in, yet it is stored as an empty text; a missing key would add "absent"
    // to the sum.
    EXPECT_EQ(stored("v22") + stored("vt3"), "12.35");
    EXPECT_EQ(entry("v22"), "");
  };
  store();
  lab.find("Canvas").add<TCTCTCTCT>().CZTC();
  lab.student.wait(0.1f);
  EXPECT_EQ(stored("v22"), "absent");

  store();
  choose("退出");
  EXPECT_EQ(stored("v22"), "absent");
  EXPECT_TRUE(lab.app.quitting());
}

TEST_F(TotalAlkalinityMenu, PanelOpensAgainHoweverItWasClosed) {
  choose("实验原理");
  // Closed by its own button and not through the menu. The next choice must then open it at once,
  // so the loop starts with true.
  lab.student.click("SYYL/Close");
  for (bool open : {true, false, true}) {
    choose("实验原理");
    EXPECT_EQ(lab.shown("SYYL"), open);
  }
}

TEST_F(TotalAlkalinityMenu, OperationPanelTakesThePlaceOfTheHint) {
  lab.student.click("Button_HC");
  EXPECT_FALSE(lab.shown("TSKT"));
  lab.student.click("CaoZuo/Close");
  EXPECT_TRUE(lab.shown("TSKT"));
}

TEST(TotalAlkalinityMenuOnAPhone, SlidesIntoTheCornerAndAwayAgain) {
  Rehearsal lab("JT3", {.device = Device::Touch, .screen = {915, 412}});
  const auto pressArrow = [&] {
    lab.student.click("菜单");
    lab.student.wait(0.5f);
  };
  // The second round shows that the menu really went back: its item must be out of reach again
  // before the arrow is pressed.
  for (int time = 0; time < 2; ++time) {
    EXPECT_FALSE(lab.student.spot("退出"));
    pressArrow();
    const Rect open = lab.find("CaiDan").get<UiRect>().screenRect();
    // The open menu lines up with the right edge of its arrow to within a pixel, and its top stays
    // on the low screen.
    EXPECT_NEAR(open.max().x, lab.find("菜单").get<UiRect>().screenRect().max().x, 1);
    EXPECT_GE(open.min.y, 0);
    pressArrow();
  }
}

}  // namespace
}  // namespace waterlab::testing
