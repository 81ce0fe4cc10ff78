/*
 * Works through the total alkalinity titration by looking each hint up in one table of actions.
 * `use`, `putDown` and `runWater` build an action from names, offsets and pauses, while steps that
 * depend on the scene have functions of their own. These functions keep no record of progress:
 * they ask which nodes the scene holds, so a step that was left halfway can be picked up from
 * there. Before each action `closeStrayViews` gets rid of a close-up that would be in the way.
 */
#include "alkalinity/hints.h"
#include "support/first_person.h"

namespace waterlab::testing {
namespace {

using namespace alkalinity::hint;

bool sees(const Student& student, std::string_view name) { return student.scene().tryFind(name) != nullptr; }

void waitWhileSeen(Student& student, const char* name) {
  student.waitUntil([&] { return !sees(student, name); }, 15);
}

// Clicks `target` after watching what is still going on for `pause` seconds.
Action use(const char* target, float pause = 0) {
  // Captures by value, since the action runs after `use` has returned. That copies the pointer,
  // not the text, so `target` has to be a string that lives on, such as a literal.
  return [=](Student& student) {
    student.wait(pause);
    reachFor(student, target);
  };
}

Action putDown(float offset, float pause = 0) {
  return [=](Student& student) {
    student.wait(pause);
    student.rightClickAt(deskPoint(student, offset));
  };
}

void rightClickAnywhere(Student& student) {
  student.wait(1);
  student.lookFor("菜单");
  student.rightClickAt(student.scene().app().screenSize() / 2.f);
}

void slideRight(Student& student) { student.clickAt(deskPoint(student, 0.3f)); }

void rightClickStand(Student& student) {
  student.wait(1.5f);
  slideTo(student, "DDG_GKP");
  student.rightClick("DDG_GKP");
}

void openStopcock(Student& student) {
  student.wait(0.7f);
  slideTo(student, "Zhuan_DDG");
  // The counterpart of the drag in `closeStopcock`: the same distance with the other sign.
  student.drag("Zhuan_DDG", {0, -100}, 3);
}

void closeStopcock(Student& student) {
  slideTo(student, "Zhuan_DDG");
  student.drag("Zhuan_DDG", {0, 100});
}

// Clicks it to start the water, and again to stop it.
Action runWater(const char* source, const char* water) {
  return [=](Student& student) {
    // The click toggles the water. If it is already running, the first click is left out, because
    // it would stop the water and the last one would start it again.
    if (!sees(student, water)) student.click(source);
    student.wait(3);
    student.click(source);
  };
}

void deliverSample(Student& student) {
  student.wait(3);
  // The same right click that the table gives for kLiftRinsePortion; it is left out if XSQ is
  // already gone.
  if (sees(student, "XSQ")) rightClickAnywhere(student);
  reachFor(student, "GKP");
}

// The content panel says how often: to open, to rinse and to fill.
void addAcid(Student& student) {
  student.wait(3.2f);
  // The action for kOpenAcid has made the first of the three clicks, which leaves two. The loop
  // ends early once didingguan_Wai2 is in the scene, so that no further click is made on the acid.
  for (int click = 0; click < 2 && !sees(student, "didingguan_Wai2"); ++click) {
    waitWhileSeen(student, "Camera22222");
    reachFor(student, "HCI_BQ");
    student.wait(5.2f);
  }
}

void drawMethylRed(Student& student) {
  // Left out when an earlier try has got this far; the step then goes straight on to the bottle.
  if (!sees(student, "JTDG_Shou")) reachFor(student, "JT_JTDG23/JT_JTDG1");
  use("jj_BQ", 1)(student);
}

void switchStoveOn(Student& student) {
  if (!sees(student, "Camera_DCL")) reachFor(student, "DCL");
  student.click("KG");
}

void returnBoiledFlask(Student& student) {
  // Without GKP_DCL in the scene there is nothing left to fetch, and the step goes on at the
  // stand.
  if (sees(student, "GKP_DCL")) reachFor(student, "GKP_DCL");
  rightClickStand(student);
}

// The tip beside the hint says what to do if the reading did not open.
void leaveLastReading(Student& student) {
  if (!sees(student, "Camera__DDG"))
    for (const char* target : {"Zhuan_DDG", "didingguan_Wai"}) reachFor(student, target);
  rightClickAnywhere(student);
}

void record(Student& student) {
  student.chooseFromMenu("实验数据");
  student.wait(0.5f);
  // The first pair is spelled out to fix the type of the list; the braced ones after it convert to
  // that type.
  for (const auto& [field, reading] : {std::pair{"v11", "2.10"}, {"v21", "12.40"}, {"vt1", "2.48"}}) {
    student.click(field);
    student.type(reading);
  }
  student.click("SYSJ/Close");
}

void washUsedFlask(Student& student) {
  if (!sees(student, "Camera2")) reachFor(student, "shuiNo");
  runWater("shuiNo", "Particle System_water_X")(student);
}

void tidyUp(Student& student) {
  putDown(-0.3f)(student);
  for (const char* bottle : {"JTDG_BQ", "jj_BQ"}) reachFor(student, bottle);
}

// A close-up that a slip has opened is closed before going on.
void closeStrayViews(Student& student, const std::string& hint) {
  // The two hints are excepted because their own actions leave the view with a right click, and
  // closing it here would make that click one too many.
  if (sees(student, "Camera__DDG") && hint != kLeaveFirstReading && hint != kLeaveLastReading)
    rightClickAnywhere(student);
  // Under the three excepted hints the view belongs to the step. Under another one, the high tap
  // is run and stopped to end the view, and the wait keeps the next action from starting while it
  // is still open.
  if (sees(student, "Camera2_HYG") && sees(student, "XXX_YYG11111") && hint != kOpenHighTap &&
      hint != kCloseHighTap && hint != kRinseUsedPipette) {
    runWater("shuiNo_Gao", "Particle System_water")(student);
    waitWhileSeen(student, "Camera2_HYG");
  }
}

Walkthrough totalAlkalinity() {
  const auto follow = byHint({
      {kPutOnGloves, use("ST")},
      {kTakeFlask, use("GKP")},
      {kTakingFlask, justWait},
      {kCarryFlaskToSink, slideRight},
      {kWashFlask, use("shuiNo")},
      {kOpenLowTap, use("shuiNo")},
      {kCloseLowTap, use("shuiNo", 2)},
      {kRinseFlask, use("shuiping", 3)},
      {kNone, runWater("Cylinder001", "CSPDJ")},
      {kPutDownWashedFlask, putDown(-0.45f)},
      {kTakePipette, use("HYG")},
      {kCarryPipetteToSink, slideRight},
      {kWashPipette, use("shuiNo_Gao")},
      {kOpenHighTap, use("shuiNo_Gao")},
      {kCloseHighTap, use("shuiNo_Gao", 2.5f)},
      {kWashing, justWait},
      {kRinsePipette, use("shuiping")},
      {kDipForRinse, use("GKP_SJ")},
      {kDrawRinsePortion, use("XSQ", 2.5f)},
      {kLiftRinsePortion, rightClickAnywhere},
      {kDrainRinsePortion, use("FY_G")},
      {kDipForSample, use("GKP_SJ", 3.8f)},
      {kDrawSample, use("XSQ", 2.5f)},
      {kDeliverSample, deliverSample},
      {kWashUsedPipette, use("shuiNo_Gao", 1.2f)},
      {kRinseUsedPipette, use("shuiping")},
      {kRackPipette, use("YYG_Jia", 3.8f)},
      {kHoldBurette, use("didingguan_Wai")},
      {kOpenClamp, use("JiaZi")},
      {kTakeBurette, use("didingguan_Wai", 0.6f)},
      {kCarryBuretteToSink, use("shuiNo_Gao")},
      {kWashBurette, use("shuiNo_Gao", 1.5f)},
      {kOpenAcid, use("HCI_BQ")},
      {kAddAcid, addAcid},
      {kApproachBurette, use("didingguan_Wai2")},
      {kLeaveFilledBurette, rightClickAnywhere},
      {kCapAcid, use("YSG", 2.7f)},
      {kTakePhenolphthalein, use("JTDG_BQ", 1.3f)},
      {kPutDownPhenolphthalein, putDown(0.48f, 1.7f)},
      {kTakeFirstDropper, use("JT")},
      {kAddPhenolphthalein, use("GKP")},
      {kReturnFirstDropper, use("JTDG_BQ", 1.6f)},
      {kTurningRed, justWait},
      {kRedFlaskToStand, rightClickStand},
      {kStartFirstTitration, openStopcock},
      {kStopFirstTitration, closeStopcock},
      {kReadFirstEndPoint, use("didingguan_Wai")},
      {kLeaveFirstReading, rightClickAnywhere},
      {kTakeColourlessFlask, use("GKP_28")},
      {kPutDownColourlessFlask, putDown(0.3f)},
      {kTakeMethylRed, use("jj_BQ")},
      {kTakingMethylRed, justWait},
      {kPutDownMethylRed, putDown(-0.1f)},
      {kOpeningMethylRed, justWait},
      {kDrawMethylRed, drawMethylRed},
      {kAddMethylRed, use("GKP", 1.6f)},
      {kPutDownSecondDropper, putDown(0, 1.6f)},
      {kTurningYellow, justWait},
      {kYellowFlaskToStand, rightClickStand},
      {kStartSecondTitration, openStopcock},
      {kStopSecondTitration, closeStopcock},
      {kTakePurpleFlask, use("GKP_23")},
      {kFlaskToStove, use("DCL")},
      {kSwitchStoveOn, switchStoveOn},
      {kSwitchStoveOff, use("KG", 5)},
      {kBoiledFlaskToStand, returnBoiledFlask},
      {kStartLastTitration,
       [](Student& student) {
         // Opens and closes under one hint, so the stopcock is turned back before the next hint is
         // looked at. kStopLastTitration keeps an entry of its own for when that hint still comes.
         openStopcock(student);
         closeStopcock(student);
       }},
      {kReadLastEndPoint, use("didingguan_Wai")},
      {kLeaveLastReading, leaveLastReading},
      {kStopLastTitration, use("Zhuan_DDG")},
      {kRecord, record},
      {kEmptyFlask, use("FY_G")},
      {kEmptyingFlask, justWait},
      {kWashUsedFlask, washUsedFlask},
      {kTidyUp, tidyUp},
  });
  // The end is judged by the hint alone; the values that `record` types are not read back.
  return {.hintLabel = "Canvas/TSKT",
          .follow =
              [follow](Student& student, const std::string& hint) {
                // Has to come first, because the action may look for its target on the bench and
                // not in a close-up.
                closeStrayViews(student, hint);
                follow(student, hint);
              },
          .finished = [](const Scene&, const std::string& hint) { return hint == kFinished; }};
}

// One factory serves both; the two walkthroughs differ only in their keys.
const WalkthroughOf kFromTheMenu("JT3", totalAlkalinity), kAfterAReset("asd", totalAlkalinity);

}  // namespace
}  // namespace waterlab::testing
