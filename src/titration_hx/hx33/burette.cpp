/*
 * Takes the burette from its clamp to the sink, rinses it with water and thiosulfate, fills it and
 * clamps it again. The click handlers act only under the hint for their step, and the routines set
 * the next hint when they have finished, or earlier where the next step may overlap. At the sink a
 * second burette node is shown in place of the one on the stand, so the two have to be swapped in
 * pairs.
 */
#include "titration_hx/hx33/hints.h"
#include "titration_hx/hx33/hx3.h"

namespace waterlab::hx {
namespace {

constexpr char kBurette[] = "DDG/SuanDDG_F";
constexpr char kClamp[] = "DDG/JiaZi_DDG";
constexpr char kAtSink[] = "ShuiGuanTaoCan/SuanDDG_F_ShuiGuanTaoCan";

}  // namespace

void HX3::clickBurette() {
  if (!hit("SuanDDG")) return;
  at(hint::kPlaceBlank, [&] { run(ZXP2_3_ie()); });
  at(hint::kReadFilledBurette, [&] { viewStartReading(); });
  at(hint::kTakeBurette, [&] { run(SuanDDG1_ie()); });
}

void HX3::clickThiosulfate() {
  // at reports whether its block ran, so MK is called only if the bottle was hit and neither step
  // was due.
  if (hit("LDLSN_F") && !at(hint::kFillWithThiosulfate, [&] { run(LDLSN_SC_ie()); }) &&
      !at(hint::kRinseWithThiosulfate, [&] { run(LDLSN_SC_ie226622()); }))
    MK();
}

void HX3::clickClamp() {
  if (!hit("JiaZi_DDG")) return;
  at(hint::kClampFilledBurette, [&] {
    // Changing the hint first means that a second click no longer matches and cannot start FHDDJ
    // twice.
    setHint(hint::kPlaceFlaskOnStand);
    run(FHDDJ());
  });
}

Routine HX3::SuanDDG1_ie() {
  enable<Animator>(kClamp);
  co_await seconds(1);
  enable<Animator>(kBurette);
  co_await seconds(1);
  setBool(kClamp, "yes", true);
  co_await seconds(1);
  // The Animator stays off until FHDDJ needs it to put the burette back.
  disable<Animator>(kBurette);
  setHint(hint::kWashBurette);
}

Routine HX3::SuanShiDDG_DaoShui_ie() {
  hide(kBurette);
  show("ShuiGuanTaoCan/Gao_LiuShui2");
  aim({.target = find("SC/SC_V3"), .distance = 6, .heading = -90, .pitch = 24});
  show(kAtSink);
  co_await washBuretteUnderTap();
  lookOverBench(24);
}

Routine HX3::ShuiPing_SSDDG_v3_ie() {
  showBuretteRinse();
  co_await squirtIntoBurette();
  // The hint comes before the draining, so the thiosulfate bottle can already be clicked while the
  // water runs out.
  setHint(hint::kRinseWithThiosulfate);
  co_await drainPureWater();
}

Routine HX3::LDLSN_SC_ie226622() {
  // The bottle stays hidden until the burette has been drained and the fill hint is set, so it
  // cannot be clicked during the rinse.
  hide(Wexo_LDLSN_F);
  co_await pourRinsePortion();
  hide("SC/LDLSN_SSDDG2");
  hide(kBurette);
  aim({.distance = 6, .heading = -90, .pitch = 24});
  show(kAtSink);
  enable<Animator>(kAtSink);
  co_await drainBurette(1);
  show(kBurette);
  aim({.target = find(kBurette), .heading = 0});
  setHint(hint::kFillWithThiosulfate);
  show(Wexo_LDLSN_F);
  hide(kAtSink);
}

Routine HX3::LDLSN_SC_ie() {
  co_await fillBurette(0.5f);
  aim({.target = find("DDG/SuanDDG_F/SuanDDG_F_V3"), .distance = 11, .heading = 0});
}

Routine HX3::FHDDJ() {
  aim({.target = find("ZM/ZM_V3"), .distance = 13, .heading = 0, .pitch = 20});
  enable<Animator>(kBurette);
  setBool(kBurette, "yes", true);
  // The clamp opens, and 2 s later it closes; the moving burette is then replaced by SuanDDG_F_JZ,
  // which ZXP2_3_ie later looks at.
  setBool(kClamp, "yes", false);
  co_await seconds(2);
  setBool(kClamp, "yes", true);
  show("DDG/SuanDDG_F_JZ");
  hide(kBurette);
  setHint(hint::kPlaceSample);
}

}  // namespace waterlab::hx
