/*
 * Registers the scripted run of the HX0 experiment: a table that pairs a hint with what the
 * student does when the label shows it. The scene drives the script, since an action changes the
 * hint and the new hint selects the next action, until kFinished appears. Because the lookup goes
 * by hint and not by position, a run that is thrown back to an earlier hint can still be played to
 * its end.
 */
#include "support/walkthrough.h"
#include "titration_hx/hx0/hints.h"

namespace waterlab::testing {
namespace {

using namespace hx::hint;

// At a quarter of a degree per pixel this opens the stopcock by 27.5 degrees, far above the 10 at
// which a release counts as closed. Closing drags the same distance back.
void openStopcock(Student& student) { student.drag("SSDDGKG", {0, -110}, 2); }
void closeStopcock(Student& student) { student.drag("SSDDGKG", {0, 110}); }

// The bulb is there to be squeezed only once the pipette is in the bottle.
Action drawWith(const char* bulb) {
  // Captures the pointer and not the text, so the name passed in must outlive the action, as a
  // string literal does.
  return [bulb](Student& student) {
    if (!student.scene().tryFind(bulb)) student.click("GKP_SY");
    student.wait(1);
    student.click(bulb);
  };
}

void recordReadings(Student& student) {
  // The button opens the form and, at this hint, also moves the experiment on to the tidying up.
  // The form stays open for tidyUp to close.
  student.chooseFromMenu("实验数据");
  // The first pair is written out so that the element type of the list can be deduced.
  for (const auto& [field, reading] :
       {std::pair{"InputField1", "0.50"}, {"InputField4", "2.10"}, {"InputField7", "12.40"}}) {
    student.click(field);
    student.type(reading);
  }
}

void tidyUp(Student& student) {
  // A test may have closed the form already, so it is closed only when its button is in sight.
  if (student.spot("SYSJ_HX0/Close")) student.click("SYSJ_HX0/Close");
  student.click("IKnow");
}

// Hints that pass by themselves, such as kHeating, get justWait. The start and stop of a titration
// are separate entries because the hint changes while the stopcock is open.
const WalkthroughOf kAlkalinityTitration("HX0", [] {
  return Walkthrough{
      .hintLabel = "Canvas/CZTSBI/TSKT",
      .follow = byHint({
          {kIntro, clicks("IKnow")},
          {kWashFlask, clicks("GKP")},
          {kRinseFlaskWithPureWater, clicks("JiShui")},
          {kCarryPipetteToSink, clicks("HYG")},
          {kWashPipette, clicks("shuiNo_Gao")},
          {kRinsePipetteWithPureWater, clicks("JiShui")},
          {kDrawRinsePortion, drawWith("XSQ_HYG_RYP_Zhuan3")},
          {kDeliverRinsePortion, clicks("GKP")},
          {kPourOutRinsePortion, clicks("ShuiCao")},
          {kDrawSample, drawWith("XSQ_HYG_RYP_Zhuan2")},
          {kDeliverSample, clicks("GKP")},
          {kWashUsedPipette, clicks("shuiNo_Gao")},
          {kRinseUsedPipette, clicks("JiShui")},
          {kTakeBurette, clicks("SSDDG")},
          {kWashBurette, clicks("shuiNo_Gao")},
          {kRinseBuretteWithPureWater, clicks("JiShui")},
          {kRinseBuretteWithAcid, clicks("cscscsc")},
          {kFillBurette, clicks("cscscsc2")},
          {kReadStart, clicks("SSDDG2")},
          {kClampBurette, clicks("DDJ")},
          {kTakePhenolphthalein, clicks("DFZSJ")},
          {kAddPhenolphthalein, clicks("GKP_ZM_1")},
          {kPutFlaskUnderBurette, clicks("DDG_GKP")},
          {kStartFirstTitration, openStopcock},
          {kStopFirstTitration, closeStopcock},
          {kReadFirstEndPoint, clicks("SSDDG")},
          {kTakeMixedIndicator, clicks("LSM")},
          {kTakeDropper, clicks("JTDG_CS2")},
          {kAddMixedIndicator, clicks("Sphere002")},
          {kStartSecondTitration, openStopcock},
          {kStopSecondTitration, closeStopcock},
          {kBoil, clicks("DCL")},
          {kHeating, justWait},
          {kPutFlaskBack, clicks("DDG_GKP")},
          {kStartLastTitration, openStopcock},
          {kStopLastTitration, closeStopcock},
          {kRecordLastReading, recordReadings},
          {kTidyUp, tidyUp},
      }),
      .finished = [](const Scene&, const std::string& hint) { return hint == kFinished; },
  };
});

}  // namespace
}  // namespace waterlab::testing
