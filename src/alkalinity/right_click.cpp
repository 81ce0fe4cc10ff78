#include "alkalinity/controller.h"

namespace waterlab::alkalinity {

using namespace hint;

void newSX::ShuBiao() {
  leaveCloseUps();
  const Hit hit = underPointer();
  if (hit && hit.node->name() == "Box48") rightClickDesk(hit.point);
  if (hit && hit.node->name() == "DDG_GKP") rightClickStand();
}

void newSX::leaveCloseUps() {
  if (advance(kLeaveFirstReading, kTakeColourlessFlask)) {
    closeReadingView();
    hideIn("GKP_DDGJia/GKP_23", {"YMP3", "YMP5"});
    show("GKP_DDGJia/GKP_23/YMP2");
    hide("TS/SHou_TS_DDGCZ");
    drawClampedBurette(true);
  }
  advance(kLeaveMeniscus, kTakePurpleFlask);
  if (present("Camera__DDG")) {
    closeReadingView();
    if (advance(kLeaveLastReading, kStopLastTitration)) {
      hideIn("GKP_DDGJia/GKP_23", {"YMP5", "YMP4"});
      show("GKP_DDGJia/GKP_23/YMP3");
    }
  }
  // The pipette leaves the sample only once the bulb has filled it.
  if (MingZi == "XSQ" && youjian_Boo && hideIfPresent("XXX_YYG_2_SHou")) {
    show("Main Camera/XXX_YYG_2_SHou__2");
    camerasHome();
  }
}

void newSX::rightClickDesk(Vec3 point) {
  if (hintIs(kTidyUp)) {
    hide("Main Camera/GKP_DDG_24");
    GKP->show();
  }
  if (hintIs(kPutDownColourlessFlask)) {
    hide("GKP_DDG_24");
    GKP1->show().setPosition(GKPGKP__NN);
    show("jj/SHou_TS_FTZSJ_Zjj");
    jj_KY = true;
    return setHint(kTakeMethylRed);
  }
  GKPV3 = false;
  // While the input is locked the dropper is still over the flask.
  if (BOOLZongKaiGuan && advance(kPutDownSecondDropper, kTurningYellow)) putDownDropper();
  // The methyl red is opened only once it has been taken, and where it is put down.
  if (jjPingGai_Bool && DianJi != 1 && advance(kPutDownMethylRed, kOpeningMethylRed)) {
    MingZi = "jj";  // A right click that missed the desk has left it hanging in the air.
    hide("TS/SHou_TS_JTDG");
    hide("JT_JTDG1");
    hide("Main Camera/shou3_2");
    turnOn<MeshRenderer>("JT_JTDG23/JT_JTDG1");
  }
  if (advance(kPutDownPhenolphthalein, kTakeFirstDropper)) {
    hide("Main Camera/shou3_2");
    turnOn<BoxCollider>("JTDG/JTDG1/JT");
  }
  if (hideIfPresent("SHou_TS_ZhuoMian") && present("FX_FTZSJText")) show("JTDG/SHou_TS_FTZSJ_JTDG");
  PingZIV3_Bool = false;
  putDown(point);
  if (hintIs(kReadLastEndPoint) && present("GKP_24")) {
    show("GKP_24/YMP3");
    hide("GKP_24/YMP2");
  }
}

// A dropper is put down only when the hint asks for it: nothing would bring it back.
void newSX::putDownDropper() {
  hide("GameObject (1)/GKP_JTDG_Huang/YMP3");
  show("JT_JTDG1/JT_JTDG1");
  startRoutine(JJH2());
  GKP1->hide();
  find("jj/Line332").hide().get<MeshRenderer>().setEnabled(false);
  show("jj/AgNo3_n");
  if (!hideIfPresent("JTDG_Shou")) return;
  turnOn<MeshRenderer>("JT");
  hide("GKP_JTDG_Huang/YMP4");
  show("GKP_JTDG_Huang/YMP2");
  hide("jj/AgNo3_n2");
  hide("TS/SHou_TS_JTDG");
}

void newSX::rightClickStand() {
  if (advance(kYellowFlaskToStand, kStartSecondTitration))
    flaskUnderBurette("GKP_24/YMP3", "GKP_24/YMP5", "GKP_23/YMP4");
  if (advance(kRedFlaskToStand, kStartFirstTitration)) {
    flaskUnderBurette("GKP_24/YMP5", "GKP_24/YMP2", "GKP_23/YMP3");
    hide("GKP_DDGJia/GKP_23/YMP4");
  }
  if (present("GKP_DDG_24") && advance(kBoiledFlaskToStand, kStartLastTitration)) {
    moveRigTo(rigAt::kStand);
    show("GKP_DDGJia/GKP_24");
    hide("Main Camera/GKP_DDG_24");
  }
  if (hintIs(kStartLastTitration) && !present("YMP5")) {
    hideIn("GKP_DDGJia/GKP_23", {"YMP2", "YMP3"});
    showIn("GKP_DDGJia/GKP_23", {"YMP4", "YMP5"});
  }
}

void newSX::flaskUnderBurette(std::string_view shown, std::string_view hidden, std::string_view next) {
  hideIn("Main Camera", {"shou3_2_2", "GameObject (1)/GKP_JTDG_Huang"});
  moveRigTo(rigAt::kTitration);
  showIn("GKP_DDGJia", {"GKP_24", shown, next});
  hideIn("GKP_DDGJia", {hidden, "GKP_23/YMP2"});
  show("DDG/DDG_ShouDong");
  show("didingguan_Wai_F/shudi__DDG");
  show("TS/SHou_TS_DDGCZ");
  hide("TS/SHou_TS_DDGT");
}

}  // namespace waterlab::alkalinity
