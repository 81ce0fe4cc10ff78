/*
 * Prepares the alkaline burette and later lets the student read it. It is taken from its clamp,
 * washed at the tap, rinsed with pure water and then with thiosulfate, filled, clamped again and
 * freed of bubbles over a beaker. Clicks start routines under the matching hint, and the routines
 * swap the burette on the stand for its double at the sink and back.
 */
#include "titration_hx/hx1/hints.h"
#include "titration_hx/hx1/hx2_camera.h"

namespace waterlab::hx {
namespace {

constexpr char kBurette[] = "DDG/SuanDDG_F";

}  // namespace

void HX2Camera::clickClamp() {
  at(hint::kUnclampBurette, [&] {
    // Pure water cannot be clicked while the burette is being taken down; washBurette switches it
    // on again.
    disable<BoxCollider>("JiShui");
    enable<Animator>("DDG/JiaZi_DDG");
    run(JiaZi_DDG_ie());
    aim({.target = find("DDG/SuanDDG_F/SuanDDG_F_V3"), .distance = 9, .heading = 0, .pitch = 28});
  });
  at(hint::kClampFilledBurette, [&] {
    // The hint moves on at once, so the beaker can be placed while FHDDJ is still playing the
    // clamping.
    setHint(hint::kPlaceBeaker);
    run(FHDDJ());
  });
}

// Also started by GLYCS, as the developer's jump to this stage.
Routine HX2Camera::JiaZi_DDG_ie() {
  co_await seconds(1.5f);
  enable<Animator>(kBurette);
  setHint(hint::kWashAlkalineBurette);
}

void HX2Camera::washBurette() {
  enable<BoxCollider>("JiShui");
  Node& atSink = find("ShuiGuanTaoCan/SuanDDG_F_ShuiGuanTaoCan").show();
  hide(kBurette);
  show("ShuiGuanTaoCan/Gao_LiuShui2");
  run(SuanShiDDG_DaoShui_ie());
  disable<BoxCollider>(clicked());
  aim({.target = atSink, .heading = -90});
}

Routine HX2Camera::SuanShiDDG_DaoShui_ie() {
  aim({.distance = 6});
  co_await washBuretteUnderTap();
  aim({.target = find(kBurette), .heading = 0, .pitch = 24});
}

Routine HX2Camera::ShuiPing_SSDDG_v3_ie() {
  co_await squirtIntoBurette();
  co_await drainPureWater();
  // The bottle for the rinse becomes clickable just before the hint asks for it.
  enable<BoxCollider>("LDLSN_F2/LDLSN22");
  setHint(hint::kRinseWithThiosulfate);
}

void HX2Camera::clickThiosulfateForRinse() {
  at(hint::kRinseWithThiosulfate, [&] { run(LDLSN_SC_ie22()); });
}

Routine HX2Camera::LDLSN_SC_ie22() {
  // Hiding the bottle keeps it from being clicked again, as the hint stays kRinseWithThiosulfate
  // until the burette has drained.
  hide("LDLSN_F2");
  co_await pourRinsePortion();
  co_await seconds(1);
  show("ShuiGuanTaoCan/SuanDDG_F_ShuiGuanTaoCan2");
  hide("SC/LDLSN_SSDDG2");
  co_await drainBurette(0.5f);
  show(kBurette);
  setHint(hint::kFillWithThiosulfate);
  // The bottle for the filling has been hidden since start and is reached through the reference
  // kept there.
  show(Wexo_LDLSN_F);
  hide("ShuiGuanTaoCan/SuanDDG_F_ShuiGuanTaoCan2");
  aim({.target = find(kBurette), .heading = 0});
}

void HX2Camera::clickThiosulfate() {
  // The camera turns to the bottle under every hint; the filling needs the right one.
  lookAt(find("LDLSN_F/LDLSN"));
  at(hint::kFillWithThiosulfate, [&] { run(LDLSN_SC_ie()); });
}

Routine HX2Camera::LDLSN_SC_ie() {
  co_await fillBurette(1);
  aim({.target = find(kBurette), .distance = 11, .heading = 0});
}

void HX2Camera::clickBurette() {
  at(hint::kReadFilledBurette, [&] { viewStartReading(); });
  at(hint::kReadEndPoint, [&] {
    setBool(kBurette, "nono", true);
    run(SuanDDG_ie());
  });
}

Routine HX2Camera::FHDDJ() {
  enable<Animator>(kBurette);
  setBool(kBurette, "yes", true);
  co_await seconds(3);
  setBool("JiaZi_DDG", "yes", true);
}

void HX2Camera::clickBeaker() {
  aim({.target = clicked()});
  at(hint::kPlaceBeaker, [&] {
    hide("烧杯0/烧杯2");
    show("烧杯0/烧杯");
    run(ShaoBei_ie());
  });
}

Routine HX2Camera::ShaoBei_ie() {
  co_await seconds(1);
  setHint(hint::kExpelBubbles);
  // The bead takes presses only once the beaker stands under the burette.
  enable<BoxCollider>("SuanDDG_F/Cylinder101/DDBox");
}

void HX2Camera::expelBubble() {
  constexpr int kPresses = 4;
  aim({.target = find("SuanDDG_F/Cylinder101/DDBox")});
  // Presses one to three leave QiPao at 1, 2 and 3 and end here. The fourth makes it 4, which is
  // no longer below kPresses, and the step is finished.
  if (++QiPao < kPresses) return;
  show("SuanDDG_F/Cylinder101/DDG_ShuiDi");
  setHint(hint::kPlaceFlaskOnStand);
  setBool("烧杯0/烧杯", "nono", true);
}

}  // namespace waterlab::hx
