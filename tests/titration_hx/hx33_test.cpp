/*
 * Runs the HX33 experiment with a simulated student. Blunders are played at a given hint and must
 * end in the hints of a correct run; the remaining tests cover entries kept between scenes, the
 * shortcut key, the counting of clicks on the bead and the two burette readings.
 */
#include <gmock/gmock.h>

#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/input_field.h"
#include "scenes/labware/burettes.h"
#include "support/mishap.h"
#include "titration_hx/hx33/hints.h"
#include "titration_hx/hx33/hx3.h"

namespace waterlab::testing {
namespace {

using namespace hx::hint;

void tapTwiceThenBottleAtOnce(Student& student) {
  repeats("shuiNo_Gao", 2, 6)(student);
  // Aims for the moment at which the bottle comes into sight after the second tap click, and
  // clicks there without further delay.
  student.wait(0.45f);
  // A failed ASSERT returns from this function alone, which is why it must return void, and it
  // keeps the line below from dereferencing an empty spot.
  ASSERT_TRUE(student.waitUntil([&] { return student.spot("JiShui").has_value(); }, 0.5f));
  student.clickAt(*student.spot("JiShui"));
}

void typesAnA(Student& student) {
  student.chooseFromMenu("实验数据");
  student.click("InputField10");
  // Outside a text field this key skips ahead to the alkali; while a field has the focus it must
  // be plain typing.
  student.pressKey(keyOf('A'));
  student.click("SYSJ_HX3/Close");
}

const Mishap kBlunders[] = {
    {"SinkTwiceForThePermanganateRinse", kRinseWithPermanganate, {repeats("ShuiCao", 2, 7.5f)}},
    {"TapTwiceAtTheFirstWash", kWashPipette, {tapTwiceThenBottleAtOnce}},
    {"TapTwiceAfterThePermanganate", kWashAfterPermanganate, {repeats("shuiNo_Gao", 2, 6)}},
    {"TapTwiceAtTheBurette", kWashBurette, {repeats("shuiNo_Gao", 2, 4)}},
    {"EveryBeadAtOnce", kAddBeads, {repeats("BLQ", 18, 0)}},
    {"KeyAWhileTyping", kBoilSample, {typesAnA}},
};

class HX33Blunder : public ::testing::TestWithParam<Mishap> {};

TEST_P(HX33Blunder, LeavesTheHintsOfACorrectRun) { expectRecoveryFrom("HX33", GetParam()); }

INSTANTIATE_TEST_SUITE_P(, HX33Blunder, ::testing::ValuesIn(kBlunders));

TEST(HX33, KeptEntriesReturnOnlyInTheirOwnExperiment) {
  Rehearsal lab("HX33");
  const auto enter = [&](const char* text) {
    lab.student.chooseFromMenu("实验数据");
    lab.student.click("InputField1");
    lab.student.type(text);
    lab.student.chooseFromMenu("平行测定");
  };
  const auto firstEntryOf = [&](const char* scene, const std::string& table) {
    lab.app.openScene(scene);
    lab.student.wait(0.1f);
    return lab.find("Canvas/" + table + "/InputField1").get<InputField>().text();
  };
  enter("8.80");
  EXPECT_EQ(firstEntryOf("HX33", "SYSJ_HX3/SYSJ_HX2_SJ"), "8.80");
  // Both scenes name the inner table and the field alike, so the scene is what has to keep the
  // entries apart.
  EXPECT_EQ(firstEntryOf("HX1", "SYSJ_HX2/SYSJ_HX2_SJ"), "");
  // HX1 is open by now, so this stores an entry for HX1. It replaces the one kept for HX33, whose
  // field is then empty.
  enter("5.10");
  EXPECT_EQ(firstEntryOf("HX33", "SYSJ_HX3/SYSJ_HX2_SJ"), "");
}

TEST(HX33, KeyASkipsToTheAlkali) {
  Rehearsal lab("HX33");
  lab.student.pressKey(keyOf('A'));
  EXPECT_EQ(lab.hint(), kDeliverAlkali);
  EXPECT_TRUE(lab.shown("QXHN_F/XLG_QXHN_F/XLG_KI/XSQ_KI_YM2"));
}

TEST(HX33, SixthClickEndsAPhaseAndOnlyTheLastPhaseWaitsForEachDrop) {
  Rehearsal lab("HX33");
  for (Hint phase : {kTitrateSampleToYellow, kTitrateSampleToEnd, kTitrateBlankToYellow}) {
    lab.playTo(phase);
    // Five clicks without a pause stay within the phase and the sixth ends it. In the last phase
    // four such clicks count as one.
    repeats("DDBox", 5, 0)(lab.student);
    EXPECT_EQ(lab.hint(), phase);
    lab.student.click("DDBox");
    EXPECT_NE(lab.hint(), phase);
  }
  lab.playTo(kTitrateBlankToEnd);
  repeats("DDBox", 4, 0)(lab.student);
  EXPECT_EQ(lab.find("Main Camera").get<hx::HX3>().DDBox_int3, 1);
}

TEST(HX33, TheTwoReadingsGiveTheDemandOfACleanWater) {
  Rehearsal lab("HX33");
  const auto readingAt = [&](Hint hint) {
    lab.playTo(hint);
    std::vector<float> seen;
    for (auto& solution : lab.find("SuanDDG_F_JZ/Line16").children())
      if (solution->shown() && solution->veils == 0)
        seen.push_back(solution->get<MeshRenderer>().material.surfaceHeight());
    // Exactly one solution should be visible and unveiled. EXPECT lets the run go on, and at(0)
    // then throws instead of reading an empty vector.
    EXPECT_EQ(seen.size(), 1u);
    return (seen.at(0) - scenes::buretteHeight(0)) / (scenes::buretteHeight(1) - scenes::buretteHeight(0));
  };
  // The order matters: sample is initialised first and is used in the initialiser of blank. The
  // second reading includes the first titration, so that volume is subtracted.
  const float sample = readingAt(kRecordV1), blank = readingAt(kRecordV2) - sample;
  // The factors come to 0.8 per millilitre, so 1.8 means that the blank takes 2.25 millilitres
  // more than the sample.
  EXPECT_NEAR(8000 * 0.01f * (blank - sample) / 100, 1.8f, 0.01f);
}

}  // namespace
}  // namespace waterlab::testing
