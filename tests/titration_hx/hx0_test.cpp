/*
 * Runs the HX0 experiment with a simulated student and checks the hint label, the visible nodes
 * and the liquid levels. A Rehearsal loads the scene, playTo and playToEnd carry it forward by the
 * scripted walkthrough, and a test then departs from the script to see how the scene answers.
 * Where cases share one Rehearsal, they stand in the order in which the experiment reaches their
 * hints.
 */
#include <gmock/gmock.h>

#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/mishap.h"
#include "titration_hx/common/orbit_camera.h"
#include "titration_hx/hx0/hints.h"

namespace waterlab::testing {
namespace {

using namespace hx::hint;
using ::testing::IsEmpty;

// Each clicks again while the routine of the first click runs.
const Mishap kMishaps[] = {
    {"SecondClickOnWashBottleAtBurette", kRinseBuretteWithPureWater, {repeats("JiShui", 2, 3.5f)}},
    {"SecondClickOnWashBottleAtPipette", kRinseUsedPipette, {repeats("JiShui", 2, 4.5f)}},
    {"SecondClickOnFlaskAtIndicator", kAddPhenolphthalein, {repeats("GKP_ZM_1", 2, 6.5f)}},
    {"StandBaseWhileHeating", kHeating, {clicks("DDG_GKP")}},
    {"StandClickedWhileTheBuretteIsTaken", kTakeBurette, {inQuickSuccession("SSDDG", "DDJ", 0.3f), after(1)}},
};

// Adds nothing to the parameter it carries. It needs a suite name other than HX0, because
// GoogleTest rejects a suite that mixes fixture classes and the plain tests below already use that
// name.
class HX0Mishap : public ::testing::TestWithParam<Mishap> {};

TEST_P(HX0Mishap, LeavesTheHintsOfACorrectRun) { expectRecoveryFrom("HX0", GetParam()); }

INSTANTIATE_TEST_SUITE_P(, HX0Mishap, ::testing::ValuesIn(kMishaps));

TEST(HX0, CanBeFinishedAgainAfterTheStopcockWasOpenedAtTheEnd) {
  Rehearsal lab("HX0");
  lab.playToEnd();
  lab.student.drag("SSDDGKG", {0, -110});
  // Opening the stopcock must first take the finished experiment back a step. Without this
  // assertion the second playToEnd could find nothing left to play and prove nothing.
  ASSERT_EQ(lab.hint(), kStopLastTitration);
  lab.playToEnd();
  EXPECT_THAT(lab.surprises(), IsEmpty());
}

TEST(HX0, BenchIsDeadUntilTheIntroIsAcknowledged) {
  Rehearsal lab("HX0");
  lab.student.click("HYG");
  EXPECT_EQ(lab.find("Main Camera").get<hx::mk2maxCamera>().targetTO->name(), "ZM_V3");
  lab.student.click("IKnow");
  // HYG is not what the current hint asks for: the camera turns to it, but the hint stays at
  // kWashFlask.
  lab.student.click("HYG");
  EXPECT_EQ(lab.find("Main Camera").get<hx::mk2maxCamera>().targetTO->name(), "HYG");
  EXPECT_EQ(lab.hint(), kWashFlask);
}

TEST(HX0, FirstTitrationEndsOnlyOnAReleaseWithTheStopcockClosed) {
  Rehearsal lab("HX0", {.device = Device::Touch});
  lab.playTo(kStartFirstTitration);
  // The pitch is taken before the drags, since a finger moving up or down the screen could also
  // tilt the camera.
  const float pitch = lab.find("Main Camera").get<hx::mk2maxCamera>().yDeg;
  // 48 pixels make 12 degrees, a quarter of a degree per pixel. Letting go at 12 leaves the
  // titration running, while the 8 pixels back below reach 10, which already counts as closed.
  lab.student.drag("SSDDGKG", {0, -48}, 0.1f);  // 12 degrees.
  EXPECT_EQ(lab.hint(), kStopFirstTitration);
  EXPECT_TRUE(lab.shown("shudi__DDG"));
  lab.student.drag("SSDDGKG", {0, 8});  // Back to 10.
  EXPECT_EQ(lab.hint(), kReadFirstEndPoint);
  EXPECT_FALSE(lab.shown("shudi__DDG"));
  EXPECT_EQ(lab.find("Main Camera").get<hx::mk2maxCamera>().yDeg, pitch) << "the drag must not orbit";
}

TEST(HX0, LaterTitrationsGoOnAfterTheStopcockWasLetGoOpen) {
  struct Case {
    Hint start, whileOpen, ended;
  };
  constexpr Case kCases[] = {
      {kStartSecondTitration, kStopSecondTitration, kBoil},
      {kStartLastTitration, kStopLastTitration, kRecordLastReading},
  };
  Rehearsal lab("HX0");
  // At the same rate 110 pixels open the stopcock by 27.5 degrees, so the first release happens
  // well above the closed range, and the drag back by the same distance returns it to where it
  // began.
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.ended);
    lab.playTo(row.start);
    lab.student.drag("SSDDGKG", {0, -110});
    EXPECT_EQ(lab.hint(), row.whileOpen);
    EXPECT_TRUE(lab.shown("shudi__DDG"));
    lab.student.drag("SSDDGKG", {0, 110});
    EXPECT_EQ(lab.hint(), row.ended);
    EXPECT_FALSE(lab.shown("shudi__DDG"));
  }
  lab.playToEnd();
  EXPECT_THAT(lab.surprises(), IsEmpty());
}

TEST(HX0, RulesAndButtonAnswerOnlyTheExactHint) {
  struct Case {
    Hint exact;
    std::string lookalike;
    const char* target;
  };
  const auto fullWidthComma = [](Hint text) {
    std::string changed(text);
    // Replaces the first ASCII comma. The text must contain one, because replace throws when find
    // returns npos.
    return changed.replace(changed.find(','), 1, "，");
  };
  // The lookalikes differ from the real hints by one character: the first lacks the leading
  // ideographic space, whose length is taken in bytes, and the second has a full-width comma.
  const Case kCases[] = {
      {kWashFlask, std::string(kWashFlask.substr(std::string_view("　").size())), "GKP"},
      {kTidyUp, fullWidthComma(kTidyUp), "IKnow"},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.target);
    Rehearsal lab("HX0");
    lab.student.click("IKnow");
    // Acknowledging the intro puts the button away, and the second row has to click it.
    lab.find("Canvas/CZTSBI/IKnow").show();
    // A reference to the label's own text, so that assigning to it changes what the scene reads.
    std::string& hint = lab.find("Canvas/CZTSBI/TSKT").get<Text>().text;
    hint = row.lookalike;
    lab.student.click(row.target);
    // Gives a routine started by mistake time to change the hint before the comparison.
    lab.student.wait(4);
    EXPECT_EQ(hint, row.lookalike);
    hint = row.exact;
    lab.student.click(row.target);
    lab.student.wait(4);
    EXPECT_NE(hint, row.exact);
  }
}

TEST(HX0, DataButtonMovesOnOnlyFromTheLastReading) {
  struct Case {
    Hint at, after;
    bool asksToAcknowledge;
  };
  constexpr Case kCases[] = {
      {kWashFlask, kWashFlask, false},
      {kRecordLastReading, kTidyUp, true},
  };
  Rehearsal lab("HX0");
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.at);
    lab.playTo(row.at);
    lab.student.chooseFromMenu("实验数据");
    EXPECT_TRUE(lab.shown("SYSJ_HX0"));
    EXPECT_EQ(lab.hint(), row.after);
    EXPECT_EQ(lab.shown("Canvas/CZTSBI/IKnow"), row.asksToAcknowledge);
    // The second press closes the form and must not move the experiment on again.
    lab.student.chooseFromMenu("实验数据");
    EXPECT_FALSE(lab.shown("SYSJ_HX0"));
    EXPECT_EQ(lab.hint(), row.after);
  }
}

TEST(HX0, LevelsCarryOverBetweenRoutines) {
  Rehearsal lab("HX0");
  // Reads the vertical texture offset, the value in which these nodes keep their liquid level.
  const auto level = [&](const char* path) {
    return lab.find(path).get<MeshRenderer>().material.textureOffset.y;
  };
  lab.playTo(kWashUsedPipette);
  EXPECT_NEAR(level("SC/GKP_SC_F2/GKP_SC/QuanYM"), 2.4f, 1e-3f);
  EXPECT_NEAR(level("SC/GKP_SC_F2/GKP_SC/对象001"), -1, 1e-3f);  // Under the wash bottle, from 4.
  EXPECT_NEAR(level("ZM/HYG_RYP_Zhuan2/XinHYG_YMA"), 0.49f, 1e-3f);
  EXPECT_NEAR(level("GKP/对象001"), -0.005f, 1e-3f);
}

TEST(HX0, ParallelDeterminationKeepsTheEntriesAndResetClearsThem) {
  Rehearsal lab("HX0");
  // Looks the field up by path on every call, so no reference is held across the two menu
  // commands. The path is needed because both tables have an InputField9.
  const auto entry = [&](const std::string& path) {
    return lab.find("Canvas/SYSJ_HX0/" + path).get<InputField>().text();
  };
  lab.student.chooseFromMenu("实验数据");
  lab.student.click("SYSJ_HX0_SJ/InputField9");
  lab.student.type("12.40");
  // Tab has to lead from the first table to the field of the same name in Bai, where the second
  // number is expected.
  lab.student.pressKey(Key::Tab);
  lab.student.type("2.38");
  lab.student.chooseFromMenu("平行测定");
  lab.student.wait(0.1f);
  EXPECT_FALSE(lab.shown("SYSJ_HX0"));
  EXPECT_EQ(entry("SYSJ_HX0_SJ/InputField9"), "12.40");
  EXPECT_EQ(entry("Bai/InputField9"), "2.38");

  lab.student.chooseFromMenu("重置");
  lab.student.wait(0.1f);
  // The joined text is empty only if both fields are.
  EXPECT_EQ(entry("SYSJ_HX0_SJ/InputField9") + entry("Bai/InputField9"), "");
}

}  // namespace
}  // namespace waterlab::testing
