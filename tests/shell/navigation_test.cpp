/*
 * Walks through the menus, cover page, first-run notice, settings reader and quit button as a
 * student would, and checks which scene is open and what the host was asked to do. Some tests load
 * the real scenes, others build a small one named Fixture to control its names and addresses. The
 * host stands in for the system: it records window requests, opened pages and errors, and its
 * folder holds the marker file that decides whether the first-run notice appears.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "scenes/menus/menus.h"
#include "scenes/widgets/theme.h"
#include "shell/navigation/hub_button.h"
#include "shell/navigation/quit_button.h"
#include "shell/navigation/settings_reader.h"
#include "support/fixture.h"

namespace waterlab::testing {
namespace {

using ::testing::ElementsAre;

const std::string kCover(scenes::kFirstScene);

TEST(Menus, EachOffersAllSevenExperimentsAndQuit) {
  // The numbers of buttons and scenes do not run together: HX1_Button opens HX0 and HX3_Button
  // opens HX33.
  const std::pair<const char*, const char*> buttons[] = {
      {"HX1_Button", "HX0"}, {"HX2_Button", "HX1"}, {"HX3_Button", "HX33"}, {"HX4_Button", "4"},
      {"HX5_Button", "5"},   {"HX6_Button", "6"},   {"jianduCD", "JT3"}};
  Rehearsal lab(kCover, {.device = Device::Touch, .screen = {915, 412}});
  // This click also ends the first run, so the later loads of the cover page in the loop show its
  // buttons uncovered.
  lab.student.click("Start");
  lab.student.click("Enter");
  EXPECT_EQ(lab.app.sceneName(), "HX1");
  for (const char* menu : {kCover.c_str(), "HX_Zhu", "asd2_2"}) {
    for (const auto& [button, scene] : buttons) {
      // A click leaves the menu, so it is opened afresh for each of the seven buttons.
      lab.app.openScene(menu);
      lab.student.click(button);
      EXPECT_EQ(lab.app.sceneName(), scene) << menu;
    }
  }
  lab.app.openScene("HX_Zhu");
  lab.student.click("Quit");
  EXPECT_TRUE(lab.app.quitting());
}

TEST(Menus, ShowThePictureOfTheButtonUnderThePointer) {
  Rehearsal lab("HX_Zhu");
  lab.student.moveTo(lab.student.lookFor("HX2_Button"));
  EXPECT_TRUE(lab.shown("cheng2"));
  lab.student.moveTo(lab.student.lookFor("HX5_Button"));
  EXPECT_TRUE(lab.shown("cheng5") && !lab.shown("cheng2"));
}

TEST(Menus, IgnoreAButtonWhoseNameIsNotListedExactly) {
  Rehearsal lab([](Scene& scene) {
    Node& canvas = Canvas::create(scene, "Canvas");
    scenes::area(canvas, "Image", scenes::filling()).addChild("cheng1").hide();
    // The four boxes lie on the same spot and start hidden; showing one at a time decides which of
    // them the pointer meets. The wrong names differ by case, by number and by a trailing space.
    for (const char* name : {"hx1_Button", "HX7_Button", "HX1_Button ", "HX1_Button"})
      scenes::box(canvas, name, {.offset = {0, 0}, .size = {300, 120}}).hide().add<shell::HX_QH>();
  });
  for (const char* name : {"hx1_Button", "HX7_Button", "HX1_Button "}) {
    lab.find("Canvas/" + std::string(name)).show();
    lab.student.moveTo(lab.student.lookFor(name));
    EXPECT_FALSE(lab.shown("Canvas/Image/cheng1")) << name;
    lab.student.click(name);
    EXPECT_EQ(lab.app.sceneName(), "Fixture") << name;
    lab.find("Canvas/" + std::string(name)).hide();
  }
  // The exact name must work in the same setting, or the refusals above would prove nothing.
  lab.find("Canvas/HX1_Button").show();
  lab.student.moveTo(lab.student.lookFor("HX1_Button"));
  EXPECT_TRUE(lab.shown("Canvas/Image/cheng1"));
  lab.student.click("HX1_Button");
  EXPECT_EQ(lab.app.sceneName(), "HX0");
}

TEST(CoverPage, HasItsNoticeAndOnlyTheLinksThatHaveAnAddress) {
  Rehearsal lab([](Scene& scene) {
    scenes::buildCoverPage(scene, {.homePage = "https://a.example", .agreement = "https://b.example"});
  });
  EXPECT_TRUE(lab.host.requestedWindow == Vec2(1440, 900) && lab.host.requestedFullScreen == false);
  // Clears the recorded request, so that a value seen after the second load must come from that
  // load.
  lab.host.requestedWindow = {};
  lab.app.openScene("Fixture");
  lab.student.frame();
  EXPECT_EQ(lab.host.requestedWindow, Vec2(1440, 900)) << "again on every load";
  lab.student.click("Start");
  // Two addresses were given above, and neither belongs to this link.
  EXPECT_FALSE(lab.shown("实验平台"));
  // This link opens as soon as it is pressed, whereas the next one waits for the release.
  lab.student.press(lab.student.lookFor("主页"));
  EXPECT_THAT(lab.host.openedPages, ElementsAre("https://a.example"));
  lab.student.release();
  lab.student.press(lab.student.lookFor("用户协议"));
  EXPECT_EQ(lab.host.openedPages.size(), 1u);
  lab.student.release();
  EXPECT_EQ(lab.host.openedPages.back(), "https://b.example");

  lab.student.click("Notice");
  lab.student.click("BanQuanShengMing/Close");
  EXPECT_FALSE(lab.shown("BanQuanShengMing"));
}

TEST(FirstRun, IsOverOnceALineOfTheMarkerFileSaysSo) {
  Rehearsal lab(kCover);
  const std::string marker = lab.host.folder + "/Wexo.txt";
  lab.student.click("Start");
  EXPECT_FALSE(lab.shown("FirstRun"));
  std::ostringstream written;
  // Streaming the buffer copies the whole file. For an empty file it sets the failbit of the
  // string stream, whose text is then simply empty, as the comparison expects.
  written << std::ifstream(marker).rdbuf();
  EXPECT_EQ(written.str(), "NEW\n");

  // A line may end in LF, CRLF or a lone CR, and one line must be exactly NEW. Lower case or a
  // space before or after it does not count, and neither does an empty file.
  const std::pair<const char*, bool> files[] = {{"NEW\n", false},  {"x\r\nNEW\r\n", false},
                                                {"x\rNEW", false}, {"", true},
                                                {"new\n", true},   {" NEW\nNEW \n", true}};
  for (const auto& [contents, shown] : files) {
    // The temporary stream is closed at the end of this statement, so the contents are on disk
    // before the scene loads.
    std::ofstream(marker) << contents;
    lab.app.openScene(kCover);
    EXPECT_EQ(lab.shown("FirstRun"), shown) << contents;
    std::ostringstream after;
    after << std::ifstream(marker, std::ios::binary).rdbuf();
    EXPECT_EQ(after.str(), contents) << "a load writes nothing";
  }

  // In a folder that does not exist the marker can be neither read nor written. The notice must
  // still go away on the click, and the load and the click together log two errors.
  lab.host.folder += "/missing";
  lab.app.openScene(kCover);
  lab.student.click("Start");
  EXPECT_FALSE(lab.shown("FirstRun"));
  EXPECT_EQ(lab.host.errors.size(), 2u);
}

TEST(Navigation, TheReaderWritesItsSettingsAsTextOrTheirDefaults) {
  for (const bool stored : {false, true}) {
    Fixture lab;
    if (stored) {
      lab.app.settings().set("testStr", std::string("kept"));
      lab.app.settings().set("testInt", -7);
      lab.app.settings().set("testFloat", 1.5f);
    }
    const auto& reader = lab.root.add<shell::JingTai>();
    lab.frames(1);
    // Joining the three with spaces works because they are strings: -7 and 1.5 come out as text,
    // and unset values as default, 0 and 0.
    EXPECT_EQ(reader.testStr + ' ' + reader.testInt + ' ' + reader.testFloat,
              stored ? "kept -7 1.5" : "default 0 0");
  }
}

TEST(Navigation, TheQuitButtonShowsItsFarewell) {
  Fixture lab;
  Node& farewell = lab.root.addChild("Farewell").hide();
  scenes::box(Canvas::create(lab.scene, "Canvas"), "Quit", {.size = {300, 120}}).add<shell::TuiChu>().kai = {
      farewell};
  lab.student.click("Quit");
  EXPECT_TRUE(farewell.shown() && lab.app.quitting());
}

}  // namespace
}  // namespace waterlab::testing
