/*
 * Registers the scripted run of the HX1 experiment as a table from hints to student actions, which
 * ends when the label shows kOver. Most entries are one click; the helper functions cover the
 * steps that need a pause, a certain order of clicks or repetition until the hint changes. One
 * entry can serve several moments, as the rinse of the graduated pipette does after three
 * reagents.
 */
#include "engine/ui/text.h"
#include "support/walkthrough.h"
#include "titration_hx/hx1/hints.h"

namespace waterlab::testing {
namespace {

using namespace hx::hint;

// The bottle is ready for rinsing once the water has run in.
void rinseBottle(Student& student) {
  // A click before this pause is over would come while the bottle is still filling.
  student.wait(3.5f);
  student.click("Line002");
}

// The liquid must first come to rest at the mark.
void addReagent(Student& student) {
  student.wait(1.8f);
  student.click("ZM_RYP");
}

// The sampler answers only right after the bottle, which is clicked again if something came between.
void goToSampler(Student& student) {
  // The sampler is brought into sight before the bottle is clicked, so that nothing has to happen
  // between the two clicks.
  student.lookFor("Cylinder002");
  student.click("RYP");
  student.click("Cylinder002");
}

void pressBeadUntilTheHintChanges(Student& student) {
  // A reference to the live label, while the next line copies its text. The loop compares the two,
  // so without the copy it would compare the label with itself and run to its limit.
  const std::string& label = student.scene().find("Canvas/CZTSBI/TSKT").get<Text>().text;
  const std::string hint = label;
  // Twelve presses bound the loop at about 11 seconds of waiting, so a hint that does not change
  // cannot hang the run. It serves the bubbles and both titrations, which need different numbers
  // of drops.
  for (int presses = 0; presses < 12 && label == hint; ++presses) {
    student.click("DDBox");
    // A drop counts when it lands, so the hint is read again only after it has had time to fall.
    student.wait(0.9f);
  }
}

void recordReadings(Student& student) {
  // Besides opening the form, the button asks for the tidying up. The form is left open, and
  // tidyUp closes it.
  student.chooseFromMenu("实验数据");
  student.click("InputField1");
  student.type("0.50");
}

void tidyUp(Student& student) {
  // The form may have been closed by a test that pressed the data button itself, so its button is
  // looked for first.
  if (student.spot("SYSJ_HX2/Close")) student.click("SYSJ_HX2/Close");
  student.click("IKnow");
}

// The last four entries lie off the main path and serve a run in which the unused transfer pipette
// was washed. They lead back to kDrawSolutionRinse, which has its entry above.
const WalkthroughOf kDissolvedOxygen("HX1", [] {
  return Walkthrough{
      .hintLabel = "Canvas/CZTSBI/TSKT",
      .follow = byHint({
          {kIntro, clicks("IKnow")},
          {kTakeBottle, clicks("RYP")},
          {kGoToSampler, goToSampler},
          {kOpenHoseClamp, clicks("jiazi1")},
          {kRinseBottle, rinseBottle},
          {kFillBottle, clicks("jiazi3")},
          {kOverflowing, justWait},
          {kStopperBottle, clicks("YinShen_CSQ3")},
          {kPutBottleDown, clicks("Box48")},

          {kOpenManganese, clicks("LSM_G")},
          {kTakeGraduatedPipette, clicks("XLG")},
          {kDrawManganese, clicks("XSQ_Dian")},
          {kAddManganese, addReagent},
          {kWashGraduatedPipette, clicks("shuiNo_Gao")},
          {kRinseGraduatedPipette, clicks("JiShui")},
          {kWipeGraduatedPipette, clicks("IKnow")},
          {kOpenIodide, clicks("KI_G")},
          {kDrawIodideRinse, clicks("XSQ_Dian_KI2")},
          {kPourOffIodide, clicks("ShuiCao")},
          {kDrawIodide, clicks("XSQ_Dian_KI")},
          {kAddIodide, addReagent},
          {kInvertToFix, clicks("ZM_RYP_G")},
          {kSettling, justWait},

          {kOpenAcid, clicks("LiuSuan_G")},
          {kDrawAcidRinse, clicks("XSQ_Dian_LiuSuan_XLG_LiuSuan2")},
          {kPourOffAcid, clicks("ShuiCao")},
          {kDrawAcid, clicks("XSQ_Dian_LiuSuan")},
          {kAddAcid, clicks("RYP_Zhuan_RYP")},
          {kWashAcidPipette, clicks("shuiNo_Gao")},
          {kInvertToDissolve, clicks("RYP_Zhuan_G")},

          {kTakeTransferPipette, clicks("HYG")},
          {kDrawSolutionRinse, clicks("XSQ_HYG_RYP_Zhuan")},
          {kPourOffSolution, clicks("ShuiCao")},
          {kDrawSolution, clicks("XSQ_HYG_RYP_Zhuan2")},
          {kDeliverSample, clicks("GKP")},
          {kWashUsedPipette, clicks("shuiNo_Gao")},
          {kRinsingPipette, justWait},

          {kUnclampBurette, clicks("JiaZi_DDG")},
          {kWashAlkalineBurette, clicks("shuiNo_Gao")},
          {kRinseAlkalineBurette, clicks("JiShui")},
          {kRinseWithThiosulfate, clicks("LDLSN22")},
          {kFillWithThiosulfate, clicks("LDLSN")},
          {kReadFilledBurette, clicks("SuanDDG")},
          {kClampFilledBurette, clicks("JiaZi_DDG")},
          {kPlaceBeaker, clicks("烧杯")},
          {kExpelBubbles, pressBeadUntilTheHintChanges},

          {kPlaceFlaskOnStand, clicks("GKP_CS_2")},
          {kTitrateToYellow, pressBeadUntilTheHintChanges},
          {kTakeStarch, clicks("DFZSJ")},
          {kAddStarch, clicks("DFZSJJT")},
          {kTurningBlue, justWait},
          {kTitrateToColourless, pressBeadUntilTheHintChanges},
          {kReadEndPoint, clicks("SuanDDG")},
          {kOpenDataForm, recordReadings},
          {kPleaseTidyUp, tidyUp},

          // After a click on the tap with the unused transfer pipette in hand.
          {kRinseWashedPipette, clicks("JiShui")},
          {kWashFlask, clicks("GKP")},
          {kRinseFlaskWithPureWater, clicks("JiShui")},
          {kDipWashedPipette, clicks("RYP_Zhuan_RYP")},
      }),
      .finished = [](const Scene&, const std::string& hint) { return hint == kOver; },
  };
});

}  // namespace
}  // namespace waterlab::testing
