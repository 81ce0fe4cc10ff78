/*
 * Carries things between the bench and the hand and puts them back. MingZi names what is held,
 * DianJi counts the clicks on it, and v3WeiZhi, CameV3, CameV32 and wexoCame_v3 remember where the
 * thing and the cameras belong. The first click zooms in and a later step takes the thing. A right
 * click goes through YouJian, which undoes an unfinished pick-up or lets go, then resets the
 * counters. BOOLZongKaiGuan is the input lock that the routines close while they run.
 */
#include "alkalinity/controller.h"

namespace waterlab::alkalinity {

using namespace hint;

void newSX::bringToHand(std::string_view name) const { find(name).setPosition(find("Shou3V3").position()); }

void newSX::ZSgensui_FF() {
  if (ZSGenShui && present(MingZi)) bringToHand(MingZi);
}

void newSX::camerasHome() const {
  find("WEXOCamera").setPosition(CameV32);
  find("Main Camera").setPosition(CameV3);
}

void newSX::BoFangAnimator() {
  DH3->setBool("Yes", true);
  DH3->speed = 1;
  DH3->play("Take 001 0");
  startRoutine(DH_Wan());
}

// MingZi is read after the wait, so a thing released within the 0.7 s is not pulled back to the
// hand.
Routine newSX::DH_Wan() {
  co_await seconds(0.7f);
  if (!MingZi.empty()) bringToHand(MingZi);
}

// Zooms by 12 steps of 0.5, that is 6 units in about 0.6 s. DianJi is tested after each wait and
// before the next step, so a cancelled zoom does not move the camera again.
Routine newSX::ieSXTYD() {
  BOOLZongKaiGuan = false;
  for (int i = 0; i < 12; ++i) {
    translate(find("Main Camera"), {0, 0, 0.5f});
    co_await seconds(0.05f);
    if (DianJi == 0) co_return;  // Cancelled: the camera is home and must stay there. `ieTiame` unlocks.
  }
  BOOLZongKaiGuan = true;
  PingZIV3_Bool = true;
}

Routine newSX::ieTiame() {
  BOOLZongKaiGuan = false;
  co_await seconds(1);
  BOOLZongKaiGuan = true;
  if (MingZi == "JTDG") bringToHand("JTDG");
}

void newSX::GKPFF(const Node& flask) {
  show(present("WEXOCamera/Shou") ? "WEXOCamera/Shou" : "Main Camera/Shou");
  hideIfPresent("Main Camera/shou3_2");
  MingZi = flask.name();
  // Saved before moveRigTo changes it, since GKP_Jia_2 puts the rig back here.
  if (++DianJi <= 1) wexoCame_v3 = find("WEXOCamera").position();
  if (BG__GKP) moveRigTo(rigAt::kFlask);
  show("Main Camera/shou3_2");
  v3WeiZhi = find(MingZi).position();
  startRoutine(ieTiame());
  startRoutine(GKP_Jia_2());
  if (DianJi > 1) {
    BG__GKP = false;
    return;
  }
  if (BG__GKP) {
    YJTS = false;
    startRoutine(ieSXTYD());
  }
  BoFangAnimator();
}

// The 1.3 s outlast the 0.6 s zoom of ieSXTYD; with a shorter wait the zoom would go on pushing
// the camera after it was sent home.
Routine newSX::GKP_Jia_2() {
  co_await seconds(1.3f);
  if (!present("XXX_YYG_2_SHou__2")) GKPV3 = true;
  find("Shou3V3").setParent(find("Main Camera"));
  find("WEXOCamera").setPosition(wexoCame_v3);
  find("Main Camera").setPosition(CameV3);
  advance(kTakingFlask, kCarryFlaskToSink);
}

void newSX::putDown(Vec3 point) {
  if (MingZi == "GKP") {
    if (present("GKP")) {
      putOnDesk("GKP", point, kFlaskPivotHeight);
      hide("Main Camera/shou3_2");
    }
    if (present("shou3_2")) {
      animator("shou3_2").setBool("Yes", false);
      holdFirstPose("shou3_2", "Take 001");
    }
    if (advance(kPutDownWashedFlask, kTakePipette)) show("TS/SHou_TS_YYG");
  }
  if (MingZi == "JTDG" || MingZi == "jj") putOnDesk(MingZi, point, kBottlePivotHeight);
  if (MingZi == "jj") {
    MingZi.clear();
    hideIn("TS", {"SHou_TS_ZhuoMian", "SHou_TS_YYG"});
    // rightClickDesk sets this hint before it calls putDown, so the bottle is opened just after it
    // has been set on the desk.
    if (jjPingGai_Bool && hintIs(kOpeningMethylRed)) startRoutine(jjPingGai());
  }
}

void newSX::YouJian() {
  if (hintIs(kDropPhenolphthalein)) hide("Main Camera/shou3_2");
  // The pipette is let go of only at its rack.
  if (MingZi.empty() || holdsPipette()) return;
  if (DianJi > 1 && present("shou3_2")) {
    const Hit hit = underPointer();
    if (hit && hit.node->name() == "Box48") holdFirstPose("shou3_2", "Take 001");
  }
  ZSGenShui = PingZIV3_Bool = false;
  YouJIan = true;
  if (MingZi != "GKP") camerasHome();
  advance(kLiftRinsePortion, kDrainRinsePortion);
  // At a count of 0 or 1 the thing is not yet in the hand, so the pick-up is undone. This must
  // come before the count and MingZi are reset, as both are needed here.
  if (DianJi <= 1) cancelPickUp();
  DianJi = DianJi_ShuiLongTou = 0;
  // Reads XSQ_Int to choose the portion, hence before the reset below.
  if (MingZi == "XSQ") liftFilledPipette();
  XSQ_Int = 0;
  MingZi.clear();
}

void newSX::cancelPickUp() {
  camerasHome();
  // The pipette is handled by liftFilledPipette instead, and a name that is not found leaves
  // nothing but the cameras to restore.
  Node* held = MingZi == "XSQ" ? nullptr : tryFind(MingZi);
  if (!held) return;
  if (MingZi != "GKP" && MingZi != "JTDG") held->setPosition(v3WeiZhi);
  if (MingZi == "JTDG" || MingZi == "jj") hide("Main Camera/shou3_2");
  if (jiaodu && (MingZi == "GKP" || MingZi == "jj")) held->setRotation(*jiaodu);
  if (MingZi == "jj") startRoutine(KSGW23());
}

void newSX::liftFilledPipette() {
  show("GKP_SJ/XXX_YYG_2_SHou/YM1");
  camerasHome();
  show("Main Camera/XXX_YYG_2_SHou__2");
  hide("Main Camera/XXX_YYG_2");
  hideIfPresent("shou3_2_2");
  FYT = "XSQ";
  // One press of the bulb leaves YM1 showing; from the second press on, YM2 replaces it.
  if (XSQ_Int <= 1) return;
  hide("XXX_YYG_2_SHou__2/YM1");
  show("XXX_YYG_2_SHou__2/YM2");
}

Routine newSX::KSGW23() {
  co_await seconds(0.01f);
  find("Main Camera").local.position = kCameraOnRig;
}

}  // namespace waterlab::alkalinity
