/*
 * Plays the photometry experiments of scenes 4 (ammonia), 5 (nitrite) and 6 (phosphate) as a
 * student would, and checks that they can still be finished after mistakes on the way. playTo
 * follows the hints and stops at the named one with its action still to be done; a test then
 * strays from the course, inspects the screen or lets playToEnd carry on. The Controller found in
 * the scene holds the current step, and the notice line shows its messages to the student.
 */
#include "walkthroughs/spectro.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/ui/input_field.h"
#include "spectro/steps/controller.h"
#include "support/rehearsal.h"

namespace waterlab::testing {
namespace {

using namespace photometry;
using namespace spectro;
using ::testing::IsEmpty;

Controller& rulesOf(Rehearsal& lab) { return lab.find("Controller").get<Controller>(); }
std::string notice(Rehearsal& lab) { return lab.find("Canvas/Notice/CuoWuTishi").get<Text>().text; }

// Waits, and presses the target if that is possible then.
void poke(Rehearsal& lab, float after, const char* target) {
  // spot yields nothing while the target cannot be pressed, and the press is then left out without
  // failing the test.
  lab.student.wait(after);
  if (const auto point = lab.student.spot(target)) lab.student.clickAt(*point);
}

void playToStep(Rehearsal& lab, Step step) {
  lab.playUntil([&] { return rulesOf(lab).BuShu == step; });
}

// Just after it has gone in with the liquid of tube 3.
void takeCuvetteOutAgain(Rehearsal& lab) {
  // The lid hint carries no tube number, so the rinse of tube 3 is reached first to pick the right
  // round.
  lab.playTo(hint::rinseCuvette(3));
  lab.playTo(hint::kCloseLid);
  lab.student.click("分光盒子");
  lab.student.wait(4.5f);
}

// Something that a student may do, after which the experiment must still lead to its end.
struct Mishap {
  const char* name;
  const char* scene;
  // A plain function pointer, so an entry's lambda can capture nothing and works through lab
  // alone.
  void (*happens)(Rehearsal& lab);

  // GoogleTest finds this by argument-dependent lookup and prints the name where it would
  // otherwise print raw bytes.
  friend void PrintTo(const Mishap& mishap, std::ostream* out) { *out << mishap.name; }
};

const Mishap kMishaps[] = {
    {"CuvetteClickedBeforeTheWaterIsBack", "4",
     [](Rehearsal& lab) {
       lab.playTo(hint::kPutBackWater);
       poke(lab, 0, "比色皿1");
       lab.student.wait(2);
       lab.student.click("纯水位置");
     }},
    {"ArrowHeldWhileAspirating", "4",
     [](Rehearsal& lab) {
       lab.playTo(hint::setVolume());
       dialVolume(lab.student, 100);
       // Taken before the plunger is clicked, while the arrow can still be found; press needs only
       // the point.
       const Vec2 arrow = lab.student.lookFor("VolumeUp");
       lab.student.click(kPlunger);
       lab.student.press(arrow);
       lab.student.wait(1);
       lab.student.release();
       EXPECT_EQ(volumeShown(lab.student), 100);
       lab.student.wait(2);
     }},
    {"VolumeChangedForTheThirdReagent", "5",
     [](Rehearsal& lab) {
       playToStep(lab, Step::ThirdReagent);
       lab.playTo(hint::setVolume());
       lab.student.click(kScreen);
       lab.student.hold(
           "VolumeDown", [] { return false; }, 0.5f);
       EXPECT_LT(volumeShown(lab.student), 1000);
     }},
    {"WavelengthSetEarlyAndDisplayLookedAtLater", "4",
     [](Rehearsal& lab) {
       const auto lookAtDisplay = [&] {
         lab.student.click("显示屏");
         lab.student.click("显示屏");
       };
       lab.playTo(hint::kTakeFirstCuvette);
       lookAtDisplay();
       dialWavelength(lab.student, 420);
       lab.student.click(kKnob);
       lab.playTo(hint::setWavelength(ammonia()));
       lookAtDisplay();
     }},
    {"LidClosedDuringTheDisplayCloseUp", "4",
     [](Rehearsal& lab) {
       lab.playTo(hint::kCloseLid);
       lab.student.click(kLid);
       lab.student.click("显示屏");
       lab.student.wait(5);
       EXPECT_FALSE(isClickable(lab.find(kKnob))) << "its close-up would open in the locked view";
     }},
    {"KnobCloseUpLeftAtOnce", "5",
     [](Rehearsal& lab) {
       lab.playTo(hint::setWavelength(nitrite()));
       lab.student.click(kKnob);
       poke(lab, 0.7f, kKnob);
       lab.student.wait(2);
       // ASSERT leaves only this lambda, so the test still goes on to playToEnd.
       ASSERT_FALSE(lab.shown("WavelengthUp"));
       EXPECT_TRUE(rulesOf(lab).MainCame->enabled());
     }},
    {"LeverMovedWithTheCuvetteOutside", "4",
     [](Rehearsal& lab) {
       lab.playTo(hint::kFirstReading);
       lab.playTo(hint::kEmptyCuvette);
       poke(lab, 0, "拉杆");
       poke(lab, 1.5f, "拉杆");
       lab.student.wait(1.5f);
       EXPECT_EQ(readingShown(lab.student), "0.032");
     }},
    {"CuvetteTakenOutTwice", "5",
     [](Rehearsal& lab) {
       takeCuvetteOutAgain(lab);
       lab.playTo(hint::rinseCuvette(3));
       EXPECT_FALSE(lab.student.spot("比色管3/Line011")) << "closed now, it could not be opened again";
     }},
    {"LidClosedWithTheCuvetteOutside", "5",
     [](Rehearsal& lab) {
       takeCuvetteOutAgain(lab);
       lab.playTo(hint::kInsertCuvette);
       lab.student.wait(2);
       lab.student.click(kLid);
       lab.student.wait(3);
     }},
    {"TipMountedEarlyAndSpotPressed", "6",
     [](Rehearsal& lab) {
       lab.playTo(hint::putAway(phosphate(), kSecondReagent));
       for (const char* target : {"桌子", "硫酸/Line33", "移液枪"}) {
         lab.student.click(target);
         lab.student.wait(2.2f);
       }
       lab.student.click("吸头");
       lab.student.click("盒子");
       lab.student.wait(3.5f);
       lab.student.click("位置");
     }},
    {"Tube7ClickedWhileTube6Returns", "5",
     [](Rehearsal& lab) {
       playToStep(lab, Step::Sample);
       // The delay places the click while tube 6 is on its way back, so it has to follow any
       // change in the scene's timing.
       lab.student.wait(1.8f);
       lab.student.click("比色管7");
       lab.student.wait(2);
     }},
    {"FullScaleSetAgainAfterTheLever", "4",
     [](Rehearsal& lab) {
       lab.playTo(hint::kSetZero);
       for (const char* target : {"拉杆", "100", "0"}) {
         lab.student.click(target);
         lab.student.wait(1.5f);
       }
     }},
    {"ChamberClickedWhileTheCuvetteIsEmptied", "4",
     [](Rehearsal& lab) {
       lab.playTo(hint::kFirstReading);
       lab.playTo(hint::kEmptyCuvette);
       lab.student.click("比色皿2");
       lab.student.click("分光盒子");
       lab.student.wait(5);
     }},
};

class SpectroMishap : public ::testing::TestWithParam<Mishap> {};

// Nothing is repaired after the mishap: playToEnd takes up the hints from the state it left, so a
// state without a way on fails here.
TEST_P(SpectroMishap, IsNoDeadEnd) {
  Rehearsal lab(GetParam().scene);
  GetParam().happens(lab);
  lab.playToEnd();
  EXPECT_THAT(lab.surprises(), IsEmpty());
}

// The empty prefix leaves the suite's name as it is, and the entries are numbered by position, so
// one inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(, SpectroMishap, ::testing::ValuesIn(kMishaps));

TEST(Spectro, TheErrorLineNamesEachMistakeUntilItIsPutRight) {
  Rehearsal lab("4");
  lab.playTo(hint::setVolume());
  dialVolume(lab.student, 105);
  lab.student.click(kPlunger);
  EXPECT_EQ(notice(lab), "添加的溶液超出了额度。");
  lab.playTo(hint::dispense());
  EXPECT_EQ(notice(lab), "");

  // This notice belongs to the ordinary course, as the replay has followed the hints since the
  // volume was put right.
  lab.playTo(hint::putBackTubeAndWater());
  EXPECT_EQ(notice(lab), "溶液已加满无需再添加。");

  lab.playTo(hint::setWavelength(ammonia()));
  dialWavelength(lab.student, 418);
  lab.student.click(kKnob);
  lab.student.wait(2);
  EXPECT_EQ(notice(lab), "波长调整有误");
  // A wrong wavelength also blocks the way on; playTo then has to dial the right one to reach the
  // next hint.
  EXPECT_FALSE(lab.student.spot("功能键"));
  lab.playTo(hint::kSetFullScale);
  EXPECT_EQ(notice(lab), "");
}

TEST(Spectro, TheVolumeStaysInItsRangeAndAPinchClearsIt) {
  Rehearsal lab("6", {.device = Device::Touch});
  lab.playTo(hint::setVolume());
  lab.student.click(kScreen);
  // Makes hold run for its full time. Twenty seconds are enough to reach the top, which is 1005
  // and not 1000.
  const auto never = [] { return false; };
  lab.student.hold("VolumeDown", never, 1);
  EXPECT_EQ(volumeShown(lab.student), 0);
  lab.student.hold("VolumeUp", never, 20);
  EXPECT_EQ(volumeShown(lab.student), 1005);
  lab.student.zoom(-1);
  EXPECT_EQ(volumeShown(lab.student), 0);
  EXPECT_FALSE(lab.shown("VolumeUp"));
}

TEST(Spectro, ATubeTellsWhatItHasReceived) {
  Rehearsal lab("5");
  // Stopping at the hint for tube 3 means that tube 2 has already had its portion.
  lab.playTo(hint::pipetteInto(3));
  lab.student.moveTo(lab.student.lookFor("比色管2"));
  EXPECT_EQ(lab.find("Tooltip/Amount").get<Text>().text, "0.05");
  lab.student.moveTo(lab.student.lookFor("桌子"));
  EXPECT_FALSE(lab.shown("Tooltip"));
}

TEST(Spectro, NitriteTurnsPinkAndPhosphateBlue) {
  for (const std::string scene : {"5", "6"}) {
    Rehearsal lab(scene);
    lab.playTo(hint::kTakeFirstCuvette);
    for (const char* liquid : {"比色管2/Cylinder001", "比色管8/Cylinder001"}) {
      const Color color = lab.find(liquid).get<MeshRenderer>().material.color;
      // Only the order of blue and red counts: scene 6 must have more blue than red, scene 5 must
      // not.
      EXPECT_EQ(color.b > color.r, scene == "6") << scene << liquid;
    }
  }
}

TEST(Spectro, ThePlaceForTheGunIsMarkedOnlyWhenTheGunIsToBePutDown) {
  Rehearsal lab("5");
  // A set keeps each step once and in the order of the enum, so the expectation says nothing of
  // the order in time.
  std::set<Step> marked;
  lab.afterFrame = [&] {
    if (lab.shown("位置/Marker")) marked.insert(rulesOf(lab).BuShu);
  };
  lab.playTo(hint::shake(2));
  EXPECT_THAT(marked, ::testing::ElementsAre(Step::PutAwayStandard, Step::PutDownGun));
}

TEST(Spectro, TheShortcutLeadsToAMeasurementThatCanBeFinished) {
  Rehearsal lab("6");
  lab.playTo(hint::kMountTip);
  rulesOf(lab).Ceshi();
  lab.student.wait(2);
  EXPECT_EQ(lab.hint(), hint::kTakeFirstCuvette);
  lab.playToEnd();
  EXPECT_THAT(lab.surprises(), IsEmpty());
}

TEST(Spectro, TheToggleRelayAlternatesOnlyInToggleMode) {
  struct Listener : Bench {
    using Bench::Bench;
    // Logs the sender's name with + for true and - for false, so three presses read a+a-a+ when
    // toggling.
    void PlayBuZhou(const std::string& name, bool KG) override { heard += name + (KG ? "+" : "-"); }
    bool awaitsWavelength() const override { return false; }
    std::string heard;
  };
  for (const bool toggles : {false, true}) {
    Rehearsal lab([](Scene& scene) { scene.add("a"); });
    auto& listener = lab.find("a").add<Listener>(ammonia());
    auto& relay = lab.find("a").add<DianJi>(listener);
    relay.BoolMoShi = toggles;
    for (int press = 0; press < 3; ++press) relay.onMouseDown();
    EXPECT_EQ(listener.heard, toggles ? "a+a-a+" : "a+a+a+");
  }
}

TEST(Spectro, TheSixthCurvePointEndsTheExperimentAtAnyStep) {
  Rehearsal lab("4");
  lab.student.chooseFromMenu("实验数据");
  lab.student.click("A2");
  lab.student.type("0.0322");
  // Backspace turns 0.0322 into 0.032 and Tab moves on to A3; the two texts are compared as one
  // string.
  lab.student.pressKey(Key::Backspace);
  lab.student.pressKey(Key::Tab);
  lab.student.type("0.072");
  EXPECT_EQ(lab.find("A2").get<InputField>().text() + lab.find("A3").get<InputField>().text(), "0.0320.072");
  // Six clicks but five different points, as Dian1 is clicked twice. A repeat does not count, so
  // Dian3 is the sixth.
  for (const char* point : {"Dian6", "Dian1", "Dian1", "Dian2", "Dian4", "Dian5"}) lab.student.click(point);
  EXPECT_EQ(lab.hint(), hint::kIntro);
  lab.student.click("Dian3");
  EXPECT_EQ(lab.hint(), hint::kFinished);
  EXPECT_TRUE(lab.shown("Xian"));
}

TEST(Spectro, QuittingDeletesTheSettingsExceptAfterAmmonia) {
  for (const std::string scene : {"4", "5", "6"}) {
    Rehearsal lab(scene);
    lab.app.settings().set("kept", 1);
    lab.student.chooseFromMenu("退出");
    EXPECT_TRUE(lab.app.quitting());
    // get falls back to 0 when the key is gone, so 1 means that the settings outlived quitting.
    EXPECT_EQ(lab.app.settings().get("kept", 0), scene == "4" ? 1 : 0);
  }
}

}  // namespace
}  // namespace waterlab::testing
