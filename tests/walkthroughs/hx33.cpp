/*
 * Registers the scripted run of the HX33 experiment, which takes a sample and then a blank through
 * the titration. A table pairs hints with actions, and a small wrapper around it skips the boiling
 * hints. Actions that recur are built once and shared between entries. The run is over when the
 * last hint stands and its button is gone.
 */
#include "engine/ui/text.h"
#include "support/walkthrough.h"
#include "titration_hx/hx33/hints.h"

namespace waterlab::testing {
namespace {

using namespace hx::hint;

// Returns a reference to the label's live text, so a caller that wants to notice a change must
// keep a copy.
const std::string& hintOn(const Student& student) {
  return student.scene().find("Canvas/CZTSBI/TSKT").get<Text>().text;
}

// Clicks the target again and again, with a pause, until the hint changes.
Action keepsClicking(const char* target, float pause) {
  return [=](Student& student) {
    // A copy on purpose, since the reference would change along with the label.
    const std::string hint = hintOn(student);
    // Eight clicks are the limit, two more than the six that end a titration phase. After that the
    // action returns even if the hint is unchanged.
    for (int clicks = 0; clicks < 8 && hintOn(student) == hint; ++clicks) {
      student.click(target);
      // The pause ends as soon as the hint changes, so the loop stops before another click can
      // fall into the next step.
      student.waitUntil([&] { return hintOn(student) != hint; }, pause);
    }
  };
}

void drawAcid(Student& student) {
  // The pipette is clicked only if the scene has it under this name; the bulb is squeezed after a
  // pause in either case.
  if (student.scene().tryFind("XLG_F2__ZM")) student.click("XLG_F2__ZM");
  student.wait(2);
  student.click("XSQ_Dian_LiuSuan_b");
}

Action record(const char* field, const char* volume) {
  return [=](Student& student) {
    student.chooseFromMenu("实验数据");
    student.click(field);
    student.type(volume);
    // The form is closed at once, because after the first reading the experiment goes on with the
    // blank on the same bench.
    student.click("SYSJ_HX3/Close");
  };
}

const WalkthroughOf kPermanganateIndex("HX33", [] {
  // These three are copied into many entries of the table below, so changing one changes all the
  // steps that use it.
  const Action tap = clicks("shuiNo_Gao"), pureWater = clicks("JiShui"), acknowledge = clicks("IKnow");
  // The bead pause of 1.7 seconds is longer than the 0.7 between clicks in a titration. In the
  // last titration phase clicks made too fast are not all counted, so its pause cannot simply be
  // dropped.
  const Action addBeads = keepsClicking("BLQ", 1.7f), titrate = keepsClicking("DDBox", 0.7f);
  // The sample and the blank have their own hints even for like steps, so an entry belongs to one
  // half of the run. The volumes typed at the end of the halves, 8.80 and 11.05, differ by 2.25
  // millilitres, the same difference that 8000 * 0.01 * 2.25 / 100 = 1.8 rests on.
  const auto follow = byHint({
      {kIntro, acknowledge},
      {kCarryPipetteToSink, clicks("HYG")},
      {kWashPipette, tap},
      {kRinsePipetteWithPureWater, pureWater},
      {kDipForRinse, clicks("GKP_SY")},
      {kDrawRinsePortion, clicks("XSQ_HYG_RYP_Zhuan3")},
      {kRinsePipetteWithSample, clicks("ShuiCao")},
      {kDipForSample, clicks("GKP_SY")},
      {kDrawSample, clicks("XSQ_HYG_RYP_Zhuan2")},
      {kDeliverSample, clicks("GKP")},
      {kFirstSamplePortion, justWait},
      {kSecondSamplePortion, justWait},
      {kWashUsedPipette, tap},
      {kRinseUsedPipette, pureWater},
      {kAddBeads, addBeads},

      {kWashGraduatedPipette, clicks("XLG_F")},
      {kRinseGraduatedPipette, pureWater},
      {kWipeGraduatedPipette, acknowledge},
      {kOpenAlkali, clicks("QXHN")},
      {kDrawAlkali, clicks("XSQ_QXHN_F")},
      {kDeliverAlkali, clicks("GKP_ZM_1")},
      {kWashAfterAlkali, tap},
      {kRinseAfterAlkali, pureWater},
      {kTakePermanganatePipette, clicks("HYG_JiShui_ie22")},
      {kDrawPermanganate, clicks("XSQ_GMSJ")},
      {kRinseWithPermanganate, clicks("ShuiCao")},
      {kDeliverPermanganate, clicks("GKP_ZM_1")},
      {kWashAfterPermanganate, tap},
      {kRinseAfterPermanganate, pureWater},

      {kBoilSample, clicks("DCL")},
      {kHeating, justWait},
      {kCoolSample, clicks("GKP_ZM_3")},
      {kDrawAcid, drawAcid},
      {kDeliverAcid, clicks("GKP_ZM_4")},
      {kWashAfterAcid, tap},
      {kRinseAfterAcid, pureWater},
      {kWeighIodide, clicks("DHJ")},
      {kAddIodide, clicks("GKP_ZM_4")},
      {kStandInDark, acknowledge},

      {kTakeBurette, clicks("SuanDDG")},
      {kWashBurette, tap},
      {kRinseAlkalineBurette, pureWater},
      {kRinseWithThiosulfate, clicks("LDLSN_F")},
      {kFillWithThiosulfate, clicks("LDLSN_F")},
      {kReadFilledBurette, clicks("SuanDDG")},
      {kClampFilledBurette, clicks("JiaZi_DDG")},
      {kPlaceFlaskOnStand, justWait},
      {kPlaceSample, clicks("GKP_ZM_4")},
      {kTitrateSampleToYellow, titrate},
      {kAddStarchToSample, clicks("DFZSJ")},
      {kTitrateSampleToEnd, titrate},
      {kRecordV1, record("InputField1", "8.80")},

      {kTakeBlankPipette, clicks("HYG_DGL")},
      {kFetchingPureWater, justWait},
      {kDrawPureWater, clicks("XSQ_HYG_RYP_Zhuan6")},
      {kFirstWaterPortion, justWait},
      {kSecondWaterPortion, justWait},
      {kWashAfterWater, tap},
      {kRinseAfterWater, pureWater},
      {kAddBeadsToBlank, addBeads},
      {kTakeBlankAlkali, clicks("XLG_F_Hui")},
      {kDrawBlankAlkali, clicks("XSQ_QXHN_F222")},
      {kWashAfterBlankAlkali, tap},
      {kRinseAfterBlankAlkali, pureWater},
      {kDrawBlankPermanganate, clicks("HYG_DGL")},
      {kDeliverBlankPermanganate, clicks("ZXP")},
      {kWashAfterBlankPermanganate, tap},
      {kRinseAfterBlankPermanganate, pureWater},
      {kBoilBlank, clicks("DCL")},
      {kHeatingBlank, justWait},
      {kPlaceBlank, clicks("SuanDDG")},
      {kTitrateBlankToYellow, titrate},
      {kAddStarchToBlank, clicks("DFZSJ")},
      {kTitrateBlankToEnd, titrate},
      {kRecordV2, record("InputField4", "11.05")},
      {kTidyUp, acknowledge},
  });
  return Walkthrough{
      .hintLabel = "Canvas/CZTSBI/TSKT",
      .follow =
          [follow](Student& student, const std::string& hint) {
            // Boiling hints are recognised by their beginning, so whatever follows it may vary and
            // would not match a fixed key. Doing nothing lets the boiling run on; any other hint
            // goes to the table.
            if (!hint.starts_with(kBoilingMinute)) follow(student, hint);
          },
      // The last hint stays; its acknowledgement ends the experiment.
      .finished = [](const Scene& scene,
                     const std::string& hint) { return hint == kTidyUp && !scene.tryFind("IKnow"); },
  };
});

}  // namespace
}  // namespace waterlab::testing
