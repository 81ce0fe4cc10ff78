/*
 * Runs the HX1 experiment with a simulated student, partly along the scripted walkthrough and
 * partly off it. Slips are played at a given hint and must leave the hints of a correct run, while
 * the other tests stop at a chosen hint and measure what the scene shows: drops, levels,
 * durations, screen positions. The scripted steps come from the walkthrough registered for HX1, so
 * a detour can be finished by playTo only because the script also knows the hints of that detour.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/raycast.h"
#include "engine/ui/text.h"
#include "scenes/labware/burettes.h"
#include "support/mishap.h"
#include "titration_hx/hx1/hints.h"

namespace waterlab::testing {
namespace {

using namespace hx::hint;
using ::testing::IsEmpty;

// A click out of turn, or in turn and too quick.
const Mishap kSlips[] = {
    {"TapBeforeTheBuretteIsTaken", kUnclampBurette, {clicks("shuiNo_Gao")}},
    {"BeadAfterTheReading", kOpenDataForm, {clicks("DDBox")}},
    {"FlaskInsteadOfBead", kTitrateToYellow, {clicks("GKP")}},
    {"IodideBeforeManganese", kOpenManganese, {clicks("KI_G")}},
    {"SamplerAfterTheEnd", kOver, {clicks("RYP", "Cylinder002")}},
    {"StopperedBottleAgain", kPutBottleDown, {inQuickSuccession("YinShen_CSQ3", "Box48", 2.5f)}},
    {"SinkRightAfterTheBulb", kDrawSolutionRinse, {inQuickSuccession("XSQ_HYG_RYP_Zhuan", "ShuiCao")}},
    {"AcidAgainBeforeTheTap", kWashAcidPipette, {inQuickSuccession("RYP_Zhuan_RYP", "shuiNo_Gao", 1)}},
    {"TapDuringTheDelivery", kDeliverSample, {inQuickSuccession("GKP", "shuiNo_Gao", 1)}},
    {"BulbTwice", kDrawAcidRinse, {repeats("XSQ_Dian_LiuSuan_XLG_LiuSuan2", 2, 2)}},
};

class HX1Slip : public ::testing::TestWithParam<Mishap> {};

TEST_P(HX1Slip, LeavesTheHintsOfACorrectRun) {
  // GetParam returns a const reference, so the slip is copied before a step is added to it.
  Mishap slip = GetParam();
  slip.steps.push_back(after(7));  // Whatever the slip set going has run its course.
  expectRecoveryFrom("HX1", slip);
}

INSTANTIATE_TEST_SUITE_P(, HX1Slip, ::testing::ValuesIn(kSlips));

TEST(HX1, WashingThePipetteAndFlaskFirstLeadsBackToTheTransfer) {
  // A tap click straight after taking the unused pipette leads into a detour of washing, which has
  // to rejoin the main path at kDrawSolutionRinse.
  Rehearsal lab("HX1");
  lab.playTo(kTakeTransferPipette);
  lab.student.zoom(-6);
  inQuickSuccession("HYG", "shuiNo_Gao")(lab.student);
  // The count is taken before the wait, so that hints appearing during those seconds are part of
  // the comparison. It is signed because it serves as an iterator offset.
  const auto before = std::ptrdiff_t(lab.hints.size());
  lab.student.wait(7);
  lab.playTo(kDrawSolutionRinse);
  EXPECT_THAT(std::vector(lab.hints.begin() + before, lab.hints.end()),
              ::testing::ElementsAre(kRinseWashedPipette, kWashFlask, kRinseFlaskWithPureWater,
                                     kDipWashedPipette, kDrawSolutionRinse));
  lab.playToEnd();
  EXPECT_THAT(lab.surprises(), IsEmpty());
}

TEST(HX1, SamplerAnswersOnlyRightAfterTheBottleAndNothingBeforeTheIntro) {
  Rehearsal lab("HX1");
  clicks("RYP", "Cylinder002")(lab.student);
  EXPECT_EQ(lab.hint(), kIntro);
  // LSM comes between the bottle and the sampler, so the sampler stays silent and the hint remains
  // kGoToSampler. The next pair of clicks has nothing in between and moves on.
  clicks("IKnow", "RYP", "LSM", "Cylinder002")(lab.student);
  EXPECT_EQ(lab.hint(), kGoToSampler);
  clicks("RYP", "Cylinder002")(lab.student);
  EXPECT_EQ(lab.hint(), kOpenHoseClamp);
}

TEST(HX1, APressOnNothingLeavesThePressBeforeIt) {
  Rehearsal lab("HX1");
  clicks("IKnow", "RYP")(lab.student);
  // Scans the screen on a grid of 40 pixels for a point with neither a bench object nor a UI
  // element under it. Both must be ruled out, since a hit on either would make this a click on
  // something.
  const auto nothing = [&]() -> std::optional<Vec2> {
    for (float y = 880; y > 0; y -= 40)
      for (float x = 40; x < 1440; x += 40)
        if (!pick(lab.app.scene(), {x, y}) && !lab.app.pointer().uiAt({x, y})) return Vec2{x, y};
    return std::nullopt;
  }();
  ASSERT_TRUE(nothing) << "some of the screen must show no bench object";
  // Unlike a click on another object, this one must not cancel the bottle clicked before it.
  lab.student.clickAt(*nothing);
  lab.student.click("Cylinder002");
  EXPECT_EQ(lab.hint(), kOpenHoseClamp);
}

TEST(HX1, WhatFollowsACloseViewComesIntoSightByItself) {
  const std::pair<Hint, const char*> kNext[] = {{kAddManganese, "ZM_RYP"},
                                                {kAddIodide, "ZM_RYP"},
                                                {kWashGraduatedPipette, "shuiNo_Gao"},
                                                {kPourOffAcid, "ShuiCao"},
                                                {kAddAcid, "RYP_Zhuan_RYP"}};
  Rehearsal lab("HX1");
  for (const auto& [hint, target] : kNext) {
    lab.playTo(hint);
    // The view gets six seconds to move by itself. The test does not turn the camera, so the
    // target has to be in sight without the student's help.
    lab.student.wait(6);
    EXPECT_TRUE(lab.student.spot(target)) << hint;
  }
}

TEST(HX1, DropsCountWhenTheyLand) {
  Rehearsal lab("HX1");
  // Each drop is released with a double click, whose second half falls while the drop does.
  const auto dropsUntil = [&](Hint next) {
    for (int drops = 0; drops < 10; ++drops) {
      const Vec2 bead = lab.student.lookFor("DDBox");
      lab.student.clickAt(bead);
      // The hint is checked after the first click of a round, so the result is the number of
      // earlier rounds. With 4, rounds 0 to 3 released their drops and the first click of round 4
      // finds the new hint.
      if (lab.hint() == next) return drops;
      lab.student.clickAt(bead);
      lab.student.wait(1);
    }
    // Ten rounds without the hint give -1, which matches neither expected count.
    return -1;
  };
  lab.playTo(kTitrateToYellow);
  EXPECT_EQ(dropsUntil(kTakeStarch), 4) << "the drop that followed the bubbles counts";
  lab.playTo(kTitrateToColourless);
  EXPECT_EQ(dropsUntil(kReadEndPoint), 5) << "the drops of starch do not";
}

TEST(HX1, EachFinalReadingIsSeenAtEyeLevelAndIsPlausible) {
  // Turns the height of the liquid surface into a reading by its place between the marks 0 and 1:
  // a surface at mark 0 gives 0, one at mark 1 gives 1, and lower surfaces give more.
  const auto millilitres = [](const Node& solution) {
    const float height = solution.get<MeshRenderer>().material.surfaceHeight();
    return (scenes::buretteHeight(0) - height) / (scenes::buretteHeight(0) - scenes::buretteHeight(1));
  };
  std::set<std::string> seen;
  // The seed decides which of the solution nodes is shown at the end. Seeds are tried until four
  // different ones have turned up, with 20 runs as the limit.
  for (std::uint32_t seed = 1; seed <= 20 && seen.size() < 4; ++seed) {
    Rehearsal lab("HX1", {.seed = seed});
    lab.playTo(kReadFilledBurette);
    // The burette need not start exactly at 0, so the volume used is the final reading minus this
    // one.
    const float start = millilitres(lab.find("DDGJSYM"));
    lab.playTo(kOpenDataForm);
    lab.student.wait(3);
    for (const auto& solution : lab.find("Line16").children()) {
      if (!solution->shown()) continue;
      seen.insert(solution->name());
      // The factors come to 1.6 per millilitre, so the range from 6 to 9 admits volumes from 3.75
      // to 5.625 millilitres.
      EXPECT_NEAR(8000 * 0.01f * (millilitres(*solution) - start) / 50, 7.5f, 1.5f);
      // The surface height is local to the node and must be brought into world space before the
      // camera can project it.
      const Vec3 meniscus = solution->toWorld(kUp * solution->get<MeshRenderer>().material.surfaceHeight());
      EXPECT_NEAR(Camera::main(lab.app.scene()).worldToScreen(meniscus).y, 450, 3) << solution->name();
    }
  }
  EXPECT_EQ(seen.size(), 4);
}

TEST(HX1, EachPureWaterRinseOfTheGraduatedPipetteTakesItsTimeAndLeavesItsHint) {
  struct Rinse {
    Hint next;
    float seconds, water;
    bool acknowledged;
  };
  // After manganese sulfate, alkaline iodide and sulfuric acid; the water in the display sinks by whole
  // units.
  const Rinse kRinses[] = {{kWipeGraduatedPipette, 10.5f, -70, true},
                           {kInvertToFix, 10.5f, -140, false},
                           {kInvertToDissolve, 6.5f, -140, false}};
  Rehearsal lab("HX1");
  for (const Rinse& rinse : kRinses) {
    SCOPED_TRACE(rinse.next);
    // The same hint comes up after three different reagents. A rinse moves the hint on, so the
    // next call plays to the next occurrence.
    lab.playTo(kRinseGraduatedPipette);
    lab.student.click("JiShui");
    // Time is counted in frames from the click. The limit of 15 below leaves room for the longest
    // rinse of 10.5 seconds.
    const auto clicked = lab.app.scene().frame();
    ASSERT_TRUE(lab.student.waitUntil([&] { return lab.hint() == rinse.next; }, 15));
    EXPECT_NEAR(float(lab.app.scene().frame() - clicked) / kFramesPerSecond, rinse.seconds, 0.05f);
    // Whole numbers of this size are exact in a float, so no tolerance is needed.
    EXPECT_EQ(lab.find("SC/XiXLG/XLGYT1").get<MeshRenderer>().material.textureOffset.y, rinse.water);
    EXPECT_EQ(lab.shown("Canvas/CZTSBI/IKnow"), rinse.acknowledged);
  }
  lab.playToEnd();
  EXPECT_THAT(lab.surprises(), IsEmpty());
}

TEST(HX1, TheThiosulfateBottlesGiveWayWhileTheyPourAndTheFillingBottleReturns) {
  Rehearsal lab("HX1");
  lab.playTo(kFillWithThiosulfate);
  EXPECT_TRUE(!lab.shown("LDLSN_F2") && lab.shown("LDLSN_F"));
  lab.student.click("LDLSN");
  EXPECT_FALSE(lab.shown("LDLSN_F"));
  lab.playTo(kReadFilledBurette);
  EXPECT_TRUE(lab.shown("LDLSN_F") && lab.shown("DDG/SuanDDG_F/Line16/DDGJSYM"));
}

TEST(HX1, TheDataButtonAsksForTheTidyUpAlsoWhenItClosesTheForm) {
  Rehearsal lab("HX1");
  lab.playTo(kReadEndPoint);
  lab.student.chooseFromMenu("实验数据");
  // The form is left open on purpose: opening it this early does not move the hint, and the later
  // press then has to close it.
  EXPECT_TRUE(lab.shown("SYSJ_HX2") && lab.hint() == kReadEndPoint);
  lab.playTo(kOpenDataForm);
  lab.student.chooseFromMenu("实验数据");
  EXPECT_FALSE(lab.shown("SYSJ_HX2"));
  EXPECT_EQ(lab.hint(), kPleaseTidyUp);
  EXPECT_TRUE(lab.shown("Canvas/CZTSBI/IKnow"));
}

TEST(HX1, ShortcutWorksOnlyWhileItsConsoleIsShown) {
  Rehearsal lab("HX1");
  lab.find("Canvas/GLY/Text").get<Text>().text = "7";
  // The console is shown at the end of the first round, so the first Return meets it hidden and
  // changes nothing, and the second one skips ahead.
  for (Hint expected : {kIntro, kWashAlkalineBurette}) {
    lab.student.pressKey(Key::Return);
    lab.student.wait(2);
    EXPECT_EQ(lab.hint(), expected);
    lab.find("Canvas/GLY").show();
  }
}

}  // namespace
}  // namespace waterlab::testing
