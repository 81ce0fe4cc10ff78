/*
 * Plays the JT3 experiment to a chosen hint, does something there that a correct run would not do,
 * and checks that the run recovers. The mishaps are rows of a table, each a name, the hint to stop
 * at and the actions to carry out in order, and one parameterized test runs them all. The tests
 * after it look at single behaviours, such as the camera's zoom and slide, the insets and the
 * burette. Each run starts on a bench of its own, so no state passes from one to the next.
 */
#include <gmock/gmock.h>

#include "alkalinity/controller.h"
#include "engine/graphics/camera.h"
#include "support/first_person.h"
#include "support/mishap.h"

namespace waterlab::testing {
namespace {

using namespace alkalinity::hint;

// The action keeps the pointer and not the text, so `target` has to outlive it, as string literals
// do.
Action on(const char* target) {
  return [=](Student& student) { reachFor(student, target); };
}
void rightClickDesk(Student& student) { student.rightClickAt(deskPoint(student, 0)); }
void rightClickWall(Student& student) { student.rightClickAt({700, 700}); }
// The view slides to the stand first, so that the stand is within reach of the pointer.
void rightClickStand(Student& student) {
  slideTo(student, "DDG_GKP");
  student.rightClick("DDG_GKP");
}
// Opens the data panel and closes it again in the middle of a step, which must leave the
// experiment as it was. The half second lets the panel open before its button is clicked.
void lookAtDataPanel(Student& student) {
  student.chooseFromMenu("实验数据");
  student.wait(0.5f);
  student.click("SYSJ/Close");
}
// Does nothing when no close-up is open, so a row can use it whether or not the click before it
// opened one.
void clickInCloseUp(Student& student) {
  if (student.scene().tryFind("Camera22222")) student.click("shuiNo_Gao");
}
// Clicks the acid as soon as the close-up has gone, without a pause in between; the wait is
// limited to 15 seconds.
void fillAtOnce(Student& student) {
  student.waitUntil([&] { return !student.scene().tryFind("Camera22222"); }, 15);
  student.click("HCI_BQ");
}
// Each as soon as the input lock of the one before has opened.
void clickFlaskThreeTimes(Student& student) {
  // The clicks come at about 0, 0.72 and 0.97 seconds. The later two look up the flask again
  // because it may have moved, and if it cannot be clicked the assertion fails and leaves this
  // function, though not the test that called it.
  student.click("GKP");
  for (float pause : {0.72f, 0.25f}) {
    student.wait(pause);
    const std::optional<Vec2> point = student.spot("GKP");
    ASSERT_TRUE(point);
    student.clickAt(*point);
  }
}

// The hint says how far the walkthrough goes before the actions start, and after(s) puts a pause
// of s seconds between them. Pauses matter as much as clicks: in AcidTwiceForTheRinse the second
// click on the acid comes 0.3 seconds after the first, while that one is still being carried out.
// The same click with another pause can be a different mishap, so a change of timing in the bench
// may call for new numbers here.
const Mishap kMishaps[] = {
    {"RightClickWhileDropperDrips", kPutDownSecondDropper, {rightClickDesk}},
    {"RightClickDuringSqueeze", kDeliverSample, {rightClickDesk}},
    {"RightClickBeforeBulb", kDrawSample, {after(2.5f), rightClickDesk}},
    {"FlaskBeforePipetteIsLifted", kDeliverSample, {after(3), on("GKP")}},
    {"SwirledFlaskIsTakenByOneClick", kTakePurpleFlask, {on("GKP_23")}},
    {"DeskClosesStoveView", kSwitchStoveOn, {clicks("Box48")}},
    {"MethylRedPutDownAgain",
     kYellowFlaskToStand,
     {on("jj_BQ"), after(2), on("jj_BQ"), after(2), rightClickDesk, after(4)}},
    {"FlaskWithBottleInHand", kPutDownPhenolphthalein, {after(1.7f), on("GKP"), after(2)}},
    {"FlaskThreeTimes", kTakeFlask, {clickFlaskThreeTimes}},
    {"FlaskAfterTwoSqueezes", kLiftRinsePortion, {on("XSQ"), after(4), rightClickDesk, on("GKP")}},
    {"WashBottleOnceTooOften", kPutDownWashedFlask, {after(2), on("shuiping")}},
    {"PipetteWithFlaskInHand", kPutDownWashedFlask, {after(2), on("HYG")}},
    {"BinBeforePipetteIsLifted", kLiftRinsePortion, {on("FY_G")}},
    {"WashBottleBeforeHighTap", kCarryPipetteToSink, {on("shuiping"), after(4)}},
    {"StandWithBuretteInHand", kOpenAcid, {on("DDJ")}},
    {"AcidBeforeBuretteIsWashed", kCarryBuretteToSink, {on("HCI_BQ"), after(3), on("HCI_BQ"), after(13)}},
    {"HighTapWithBuretteClamped", kOpenClamp, {on("shuiNo_Gao"), clickInCloseUp, after(12)}},

    {"LowTapAfterFlaskIsWashed", kTakePipette, {on("shuiNo")}},
    {"StopcockBeforeTitration", kHoldBurette, {on("Zhuan_DDG")}},
    {"PhenolphthaleinOutOfTurn", kDipForSample, {after(4), on("JTDG_BQ"), after(2)}},
    {"RightClickWithUsedPipette", kRinseUsedPipette, {rightClickDesk}},
    {"RackWhilePipetteIsRinsed", kRackPipette, {on("YYG_Jia")}},
    {"BinWithSampleInPipette",
     kDeliverSample,
     {after(3), rightClickDesk, lookAtDataPanel, on("FY_G"), after(4)}},
    {"RightClickWhileReachingForBottle", kTakingMethylRed, {rightClickWall, rightClickWall}},
    {"RightClickMissesDeskWithBottle", kPutDownMethylRed, {after(2), rightClickWall}},
    {"MethylRedWithoutDropper", kDrawMethylRed, {on("jj_BQ"), after(2)}},
    {"FlaskWithoutDropper", kDrawMethylRed, {on("GKP"), after(2)}},
    {"DeskWithEmptyDropper", kDrawMethylRed, {on("JT_JTDG23/JT_JTDG1"), rightClickDesk}},
    {"FlaskBeforeLastReading", kReadLastEndPoint, {on("GKP_23")}},
    {"SampleBottleOutOfTurn", kWashPipette, {on("shuiping"), after(4), on("GKP_SJ"), after(3)}},
    {"WashBottleWhilePipetteIsRinsed",
     kRackPipette,
     {after(2.3f), on("shuiping"), after(1.4f), on("YYG_Jia")}},
    {"AcidTwiceForTheRinse",
     kAddAcid,
     {after(3), on("HCI_BQ"), after(0.3f), on("HCI_BQ"), after(1), fillAtOnce}},
    {"PhenolphthaleinLeftInTheAir", kPutDownPhenolphthalein, {after(1.7f), rightClickWall}},
    {"WashBottleSqueezedThreeTimes",
     kNone,
     {on("Cylinder001"), after(2), on("Cylinder001"), on("Cylinder001"), after(3)}},
    {"StandWithFlaskOnTheStove", kBoiledFlaskToStand, {rightClickStand}},
    {"FlaskBeforeFirstTitration", kStartFirstTitration, {after(1), on("GKP_24")}},
    {"FlaskDuringSecondTitration", kStopSecondTitration, {on("GKP_23")}},
    {"DeskWhileReachingForPhenolphthalein", kPutDownPhenolphthalein, {rightClickDesk, after(4)}},
    {"DeskWhileReachingAgainForMethylRed",
     kTakingMethylRed,
     {rightClickWall, after(1.6f), rightClickDesk, after(4)}},
    {"DeskRightAfterMissingIt", kPutDownMethylRed, {rightClickWall, rightClickDesk, after(4)}},
};

class TotalAlkalinityMishap : public ::testing::TestWithParam<Mishap> {};

// The helper hands back the bench after the recovery, so that what is left on it can be checked as
// well.
TEST_P(TotalAlkalinityMishap, LeavesTheHintsOfACorrectRun) {
  const auto lab = expectRecoveryFrom("JT3", GetParam());
  // Nothing is left in the hand, on the stove or over the hint.
  for (const char* leftOver : {"XXX_YYG_2", "GKP_DCL", "CSPDJ"})
    EXPECT_FALSE(lab->shown(leftOver)) << leftOver;
}

// Makes one test for each row, so a new mishap needs nothing but a row. No name generator is
// given, so the tests are numbered by their place in the table, and a row put in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(, TotalAlkalinityMishap, ::testing::ValuesIn(kMishaps));

TEST(TotalAlkalinity, RightClickCancelsTheZoomOnABottle) {
  for (Hint reaching : {kPutDownPhenolphthalein, kTakingMethylRed}) {
    Rehearsal lab("JT3");
    const Vec3 home = lab.find("Main Camera").position();
    lab.playTo(reaching);
    lab.student.wait(0.2f);
    // Makes sure that the zoom is under way after 0.2 seconds. Otherwise a camera that had never
    // left home would pass the check below.
    ASSERT_GT(glm::distance(lab.find("Main Camera").position(), home), 1);
    rightClickWall(lab.student);
    lab.student.wait(0.6f);
    EXPECT_LT(glm::distance(lab.find("Main Camera").position(), home), 1e-3f) << reaching;
    // Being back home is not enough: the cancelled step must still be possible, so the walkthrough
    // goes on to its end.
    lab.playToEnd();
  }
}

// The burette is clicked twice. The first time the flask has just been clicked and the reading
// must stay shut; the second time Zhuan_DDG has been clicked in between, and it opens.
TEST(TotalAlkalinity, LastReadingOpensOnlyWithTheFlaskUnderTheBurette) {
  Rehearsal lab("JT3");
  lab.playTo(kReadLastEndPoint);
  for (const char* target : {"GKP_23", "didingguan_Wai"}) reachFor(lab.student, target);
  EXPECT_FALSE(lab.shown("Camera__DDG"));
  for (const char* target : {"Zhuan_DDG", "didingguan_Wai"}) reachFor(lab.student, target);
  EXPECT_TRUE(lab.shown("Camera__DDG"));
}

TEST(TotalAlkalinity, DeskSlidesTheViewByWhereItIsClicked) {
  // At a width of 1920, x = 400 slides the view by 3 and x = 1400 by -6, while x = 600 leaves it
  // in place although it is left of the middle. Every point gets a new bench, since the slide is
  // measured from the rig's home.
  for (const auto& [x, slide] : {std::pair{400.f, 3.f}, {600.f, 0.f}, {1400.f, -6.f}}) {
    Rehearsal lab("JT3", {.screen = {1920, 1080}});
    lab.student.clickAt({x, 200});
    EXPECT_NEAR(lab.find("WEXOCamera").position().x - alkalinity::kRigHome.x, slide, 1e-4f) << x;
  }
}

TEST(TotalAlkalinity, ClicksOnACloseUpDoNotReachTheBenchBehindIt) {
  Rehearsal lab("JT3");
  lab.playTo(kOpenLowTap);
  const Vec3 before = lab.find("WEXOCamera").position();
  // On the open bench a click near this point slides the view, as the test above shows with x =
  // 400. The positions are compared exactly, as not even a small slide is allowed.
  lab.student.clickAt({300, 180});
  EXPECT_EQ(lab.find("WEXOCamera").position(), before);
}

TEST(TotalAlkalinity, WhatAnInsetShowsCanBeClickedInIt) {
  Rehearsal lab("JT3");
  lab.playTo(kAddAcid);
  lab.student.wait(3);
  // The point is computed with the inset's own camera, one unit above the bottle's origin. The
  // main camera would give the place of the bottle on the bench and miss the inset.
  lab.student.clickAt(lab.find("SNYS/Camera").get<Camera>().worldToScreen(lab.find("HCI").position() + kUp));
  lab.student.wait(1);
  EXPECT_TRUE(lab.shown("HCI_DDG"));
}

TEST(TotalAlkalinity, BuretteDripsOnlyWhileTheStopcockIsTurnedFarEnough) {
  Rehearsal lab("JT3", {.device = Device::Touch});
  lab.playTo(kStartFirstTitration);
  lab.student.wait(1);
  // Up is negative in screen coordinates. A drag of 30 does not open the stopcock far enough, and
  // a further one of 40 does.
  lab.student.drag("Zhuan_DDG", {0, -30});
  EXPECT_FALSE(lab.shown("shudi__DDG"));
  lab.student.drag("Zhuan_DDG", {0, -40});
  EXPECT_TRUE(lab.shown("shudi__DDG"));

  // Left open, it lets the meniscus sink during the reading.
  lab.playTo(kLeaveFirstReading);
  const float height = lab.find("AYM").position().y;
  lab.student.wait(1);
  // The meniscus sinks by 0.0005 a frame, so 60 frames make 0.03 in the second waited. The
  // tolerance of 0.001 allows for two frames more or less.
  EXPECT_NEAR(height - lab.find("AYM").position().y, 60 * 0.0005f, 1e-3f);
}

TEST(TotalAlkalinity, HoverLabelNamesTheBottleUnderThePointer) {
  Rehearsal lab("JT3");
  lab.student.moveTo(lab.student.lookFor("jj_BQ"));
  // An assertion, because the text means nothing if the label is not shown.
  ASSERT_TRUE(lab.shown("BQ"));
  EXPECT_EQ(lab.find("BQ").get<Text>().text, "甲基红指示剂");
  lab.student.moveTo(lab.student.lookFor("DCL"));
  EXPECT_FALSE(lab.shown("BQ"));
}

TEST(TotalAlkalinity, KeysShowAndHideTheWholeBench) {
  Rehearsal lab("JT3");
  lab.student.pressKey(keyOf('F'));
  // F only shows and G only hides, so the two keys are checked in this order.
  EXPECT_TRUE(lab.shown("Camera250"));
  lab.student.pressKey(keyOf('G'));
  EXPECT_FALSE(lab.shown("Camera250"));
}

}  // namespace
}  // namespace waterlab::testing
