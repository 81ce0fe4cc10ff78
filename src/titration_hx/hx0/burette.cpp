#include "titration_hx/hx0/hints.h"
#include "titration_hx/hx0/hx0.h"

namespace waterlab::hx {

void HX0::clickBurette() {
  if (!hit("SSDDG")) return;
  at(hint::kTakeBurette, [&] { run(SSDDG_ie(clicked())); });
  // The same burette is clicked again after the first titration. This step sets the stopcock to
  // the identity rotation, which is its closed position, and disables both colliders so that
  // neither takes clicks while the indicator is added.
  at(hint::kReadFirstEndPoint, [&] {
    constexpr Quat kClosed{0, 0, 0, 1};
    show("DDG/SSDDG/XSQ_XLG_YM2");
    hide("DDG/SSDDG/One1");
    aim({.target = find("DDG/SSDDG/KD5"), .distance = 2, .heading = 0, .pitch = 0});
    find("DDG/SSDDG/SSDDGKG").setRotation(kClosed);
    hide("DDG/DDG_GKP/shudi__DDG");
    setHint(hint::kTakeMixedIndicator);
    disable<BoxCollider>("DDG/SSDDG");
    disable<MeshCollider>("DDG/SSDDG/SSDDGKG");
  });
}

void HX0::clickLooseBurette() {
  if (!hit("SSDDG2")) return;
  at(hint::kReadStart, [&] {
    show("DDG/SSDDG2/XSQ_XLG_YM1");
    aim({.target = find("DDG/SSDDG/KD7"), .distance = 2, .heading = 0, .pitch = 0});
    setHint(hint::kClampBurette);
    // Disarms the stopcock for the first titration while the burette is still loose.
    SSDDG_KG_bool = false;
  });
}

void HX0::clickAcid() {
  if (hit("cscscsc")) at(hint::kRinseBuretteWithAcid, [&] { run(LDLSN_SSDDG_ie()); });
  if (hit("cscscsc2")) at(hint::kFillBurette, [&] { run(LDLSN_SSDDG_ie2()); });
}

void HX0::clickStand() {
  if (hit("DDJ")) at(hint::kClampBurette, [&] { run(DDJ_ie1()); });
}

Routine HX0::SSDDG_ie(Ref<Node> burette) {
  enable<Animator>("DDG/JiaZi_DDG");
  co_await seconds(1);
  enable<Animator>(burette);
  setHint(hint::kWashBurette);
}

// The burette exists as several objects: SSDDG on the stand, SSDDG_SC_F at the sink and SSDDG2
// loose. Showing one and hiding another makes it seem to move, so each show needs its matching
// hide.
Routine HX0::SSDDG_SNG_ie() {
  hide("DDG/SSDDG");
  show("SC/SSDDG_SC_F");
  aim({.target = find("SC/SC_V3"), .heading = -90});
  show("ShuiGuanTaoCan/Gao_LiuShui3");
  co_await seconds(1);
  enable<Animator>("SC/SSDDG_SC_F");
  hide("ShuiGuanTaoCan/Gao_LiuShui3");
  co_await drainBurette(1);
  show("DDG/SSDDG2");
  hide("SC/SSDDG_SC_F");
  aim({.target = find("ZM/ZM_V3"), .distance = 12, .heading = 0});
  setHint(hint::kRinseBuretteWithPureWater);
}

Routine HX0::SSDDG_JiShui_ie() {
  hide("DDG/SSDDG2");
  show("SC/XiSSDDG");
  aim({.target = find("SC/SC_V3"), .heading = -90});
  co_await seconds(4);
  hide("SC/XiSSDDG");
  show("DDG/SSDDG2");
  aim({.target = wexo_LiuSuan, .distance = 12, .heading = 0});
  setHint(hint::kRinseBuretteWithAcid);
}

Routine HX0::LDLSN_SSDDG_ie() {
  aim({.target = find("SC/SC_V3"), .distance = 6, .heading = -90});
  hide(wexo_LiuSuan);
  show("SC/LDLSN_SSDDG");
  co_await seconds(1);
  show("SC/daoshui6");
  co_await seconds(0.3f);
  hide("SC/daoshui6");
  show("SC/SSDDG_SC_F2");
  hide("SC/LDLSN_SSDDG");
  co_await seconds(1);
  hide("SC/SSDDG_SC_F2");
  show(wexo_LiuSuan);
  aim({.target = find("ZM/ZM_V3"), .heading = 0});
  // The rinse and the filling use different click targets. Hiding cscscsc and showing cscscsc2
  // makes the next click on the acid reach the filling step; the hint follows about 2.3 seconds
  // after the routine begins.
  if (Node* bottle = tryFind("cscscsc")) hide(*bottle);
  show("LiuSuan/cscscsc2");
  setHint(hint::kFillBurette);
}

Routine HX0::LDLSN_SSDDG_ie2() {
  show("SC/LDLSN_SSDDG2");
  aim({.target = find("SC/SC_V3"), .distance = 6, .heading = -90});
  hide(wexo_LiuSuan);
  co_await seconds(1);
  show(wexo_LiuSuan);
  aim({.target = find("ZM/ZM_V3"), .heading = 0});
  setHint(hint::kReadStart);
  show("LiuSuan/cscscsc2");
  hide("SC/LDLSN_SSDDG2");
  // Reading the start level needs a click on the loose burette, so its collider is enabled here.
  enable<BoxCollider>("DDG/SSDDG2");
}

Routine HX0::DDJ_ie1() {
  show("DDG/SSDDG");
  show("DDG/SSDDG/One1");
  hide("DDG/SSDDG2");
  enable<Animator>("DDG/SSDDG");
  // Enabling the animator alone would not choose the state, so the clamping state is started by
  // name.
  get<Animator>("DDG/SSDDG").play("SSDDG 0");
  co_await seconds(2.5f);
  setBool("DDG/JiaZi_DDG", "yes", true);
  setHint(hint::kTakePhenolphthalein);
}

}  // namespace waterlab::hx
