/*
 * Runs both titrations, of the sample and of the blank, from clicks on the burette's bead. A
 * titration has two phases with starch between them: five clicks release a drop each, and the
 * sixth changes the hint and ends the phase. The starch routines swap the flask's contents and
 * open the second phase. After the second, the final reading is brought into view and the hint
 * asks for the volume to be recorded.
 */
#include "titration_hx/hx33/hints.h"
#include "titration_hx/hx33/hx3.h"

namespace waterlab::hx {
namespace {

constexpr char kBurette[] = "DDG/SuanDDG_F_JZ";
constexpr char kSample[] = "GKP_DDG_HX3";
constexpr char kBlank[] = "ZM/ZXP2";
constexpr char kSampleDrop[] = "DDG/SuanDDG_F_JZ/Cylinder101/DDG_ShuiDi";
constexpr char kBlankDrop[] = "DDG/DDG_ShuiDi66";
constexpr char kStarchDrop[] = "DFZSJ_F/DFZSJJT/DDG_ShuiDi111";
constexpr int kDropsPerPhase = 5;

}  // namespace

void HX3::placeSample() {
  hide("ZM/GKP_ZM_4");
  enable<MeshRenderer>(kSample);
  enable<Animator>(kSample);
  // The first of the sample's contents: the starch replaces it with GKPYMYM3, and the end point
  // replaces that with GKPYMYM66.
  show("GKP_DDG_HX3/GKPYMYM2");
  aim({.target = find("DDG/SuanDDG_F_JZ/SuanDDG_F_V3"), .distance = 4.6f});
  setHint(hint::kTitrateSampleToYellow);
}

void HX3::clickBuretteBead() {
  if (!hit("DDBox")) return;
  // These four handlers set hints that none of the other three tests for, so one click cannot run
  // through two phases.
  at(hint::kTitrateBlankToEnd, [&] { titrateBlankToEnd(); });
  at(hint::kTitrateBlankToYellow, [&] { titrateBlankToYellow(); });
  at(hint::kTitrateSampleToEnd, [&] { titrateSampleToEnd(); });
  at(hint::kTitrateSampleToYellow, [&] { titrateSampleToYellow(); });
}

void HX3::clickStarch() {
  if (!hit("DFZSJ")) return;
  at(hint::kAddStarchToSample, [&] { run(DFZSJ_yes3_ie()); });
  at(hint::kAddStarchToBlank, [&] {
    // titrateBlankToYellow() switched the flask's animator off, and the sample's starch left "yes"
    // true on DFZSJ_F. Both are put back here so that the routine can set "yes" again at the right
    // moment.
    for (const char* object : {"DFZSJ_F", kBlank}) {
      enable<Animator>(object);
      setBool(object, "yes", false);
    }
    run(DFZSJ_F_66_ie());
  });
}

// False once the phase has had its drops: that click ends it.
bool HX3::releasesDrop(int& count, const char* drop) {
  // Counts 0 to 4 release a drop and leave the counter at 5; the next click gets false and the
  // caller closes the phase.
  if (count >= kDropsPerPhase) return false;
  ++count;
  show(drop);
  enable<MeshRenderer>(drop);
  aim({.distance = 4});
  return true;
}

void HX3::titrateSampleToYellow() {
  if (releasesDrop(DDBox_int, kSampleDrop)) return setBool(kSample, "yes2", true);
  setHint(hint::kAddStarchToSample);
  drawFinalReading(kBurette);
}

void HX3::titrateSampleToEnd() {
  if (releasesDrop(DDBox_int, kSampleDrop)) {
    disable<MeshCollider>(kSample);
    return setBool(kSample, "yes2", true);
  }
  hide("GKP_DDG_HX3/GKPYMYM3");
  show("GKP_DDG_HX3/GKPYMYM66");
  setHint(hint::kRecordV1);
  setBool(kSample, "yes4", false);
  setBool(kSample, "yes3", true);
  viewFinalReading(2, "SuanDDG_F_V3_6");
}

void HX3::titrateBlankToYellow() {
  if (releasesDrop(DDBox_int2, kBlankDrop)) return;
  hide("ZM/ZXP2/GKPYMYM2");
  show("ZM/ZXP2/GKPYMYM3");
  disable<Animator>(kBlank);
  setHint(hint::kAddStarchToBlank);
}

// Only this phase waits for each drop to land.
void HX3::titrateBlankToEnd() {
  // The count is tested first, so after the fifth drop the closing click goes through even while
  // that drop is still shown.
  if (DDBox_int3 < kDropsPerPhase && find(kBlankDrop).shown()) return;
  if (releasesDrop(DDBox_int3, kBlankDrop)) return;
  hide("ZM/ZXP2/GKPYMYM5");
  show("ZM/ZXP2/GKPYMYM4");
  setHint(hint::kRecordV2);
  viewFinalReading(3, "SuanDDG_F_V3_4");
}

void HX3::viewFinalReading(int image, const std::string& view) {
  showFinalReading(kBurette, image);
  aim({.target = find(kBurette).child(view), .distance = 2, .heading = 0, .pitch = 0});
}

Routine HX3::DFZSJ_yes3_ie() {
  setBool(kSample, "yes3", true);
  co_await seconds(1);
  enable<Animator>("DFZSJ_F");
  co_await seconds(2.3f);
  show(kStarchDrop);
  co_await seconds(0.2f);
  show(kStarchDrop);
  co_await seconds(2);
  setHint(hint::kTitrateSampleToEnd);
  show("GKP_DDG_HX3/GKPYMYM3");
  hide("GKP_DDG_HX3/GKPYMYM2");
  setBool(kSample, "yes3", false);
  setBool(kSample, "no4", true);
  setBool(kSample, "yes4", true);
  setBool("DFZSJ_F", "yes", true);
  // The sample's two phases share this counter, and it stands at 5 after the first. Without the
  // reset, the next click on the bead would end the second phase before a drop fell. The blank has
  // a counter for each phase and needs none.
  DDBox_int = 0;
}

Routine HX3::DFZSJ_F_66_ie() {
  co_await seconds(3.5f);
  show(kStarchDrop);
  co_await seconds(0.5f);
  show("DFZSJ_F/DFZSJJT/DDG_ShuiDi222");
  co_await seconds(1.5f);
  setBool("DFZSJ_F", "yes", true);
  setBool(kBlank, "yes", true);
  setHint(hint::kTitrateBlankToEnd);
  // Replaces GKPYMYM3 as the blank's contents and stays until titrateBlankToEnd() puts GKPYMYM4 in
  // its place.
  show("ZM/ZXP2/GKPYMYM5");
  hide("ZM/ZXP2/GKPYMYM3");
}

}  // namespace waterlab::hx
