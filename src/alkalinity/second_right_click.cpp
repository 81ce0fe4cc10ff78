/*
 * Turns a press of the right button into putting things down on the bench. Close-ups are left
 * first, then the node under the pointer decides: the desk takes the item that the controller's
 * MingZi names, the stand takes the flask, and any other hit sends a held flask to a fixed spot.
 * The controller's hint is moved along on the way, so the same press also steps the instructions.
 */
#include "alkalinity/second_right_click.h"

#include "alkalinity/controller.h"

namespace waterlab::alkalinity {

using namespace hint;

void ShuBiao_YJ::fixedUpdate() {
  constexpr Vec3 kFlaskSpot{13.2f, kFlaskPivotHeight, -29.52f};
  if (!input().secondary().down) return;
  leaveCloseUps();
  // The ray is cast after the close-ups are gone, so one press can both close a view and put
  // something down.
  const Hit hit = underPointer();
  if (!hit) return;
  if (hit.node->name() == "Box48")
    rightClickDesk(hit.point);
  else if (hit.node->name() == "DDG_GKP")
    rightClickStand();
  else if (controller().MingZi == "GKP" && present("GKP"))
    find("GKP").setPosition(kFlaskSpot);
}

void ShuBiao_YJ::leaveCloseUps() {
  if (hideIfPresent("HY")) {
    show("GKP/SHou_TS_GKP_NB");
    hide("TS/SHou_TS_ShuiNiuGao");
  }
  if (present("Camera__DDG")) closeReadingView();
  if (hideIfPresent("XXX_YYG_2_SHou")) {
    show("Main Camera/XXX_YYG_2_SHou__2");
    controller().camerasHome();
  }
}

void ShuBiao_YJ::restHand(bool clearsYes) {
  if (!present("shou3_2")) return;
  if (clearsYes) animator("shou3_2").setBool("Yes", false);
  holdFirstPose("shou3_2", "Take 001");
}

void ShuBiao_YJ::rightClickDesk(Vec3 point) {
  // None of these targets is the source of a later line, so the three together move the hint by
  // one step at most.
  advance(kPutDownSecondDropper, kFlaskToStand);
  advance(kPutDownMethylRed, kOpeningMethylRed);
  advance(kPutDownPhenolphthalein, kTakeFirstDropper);
  if (hideIfPresent("SHou_TS_ZhuoMian") && present("FX_FTZSJText")) show("JTDG/SHou_TS_FTZSJ_JTDG");
  controller().PingZIV3_Bool = false;
  if (hideIfPresent("JTDG_Shou")) {
    turnOn<MeshRenderer>("JT_JTDG1");
    turnOn<MeshRenderer>("JT");
    show("Main Camera/shou3_2_2");
    show("jj/AgNo3_n");
    hide("TS/SHou_TS_JTDG");
  }

  // A reference, so clear() below empties the controller's own MingZi; after GKP or JTDG the name
  // is kept here.
  std::string& held = controller().MingZi;
  if (held == "GKP") {
    if (present("GKP")) putOnDesk("GKP", point, kFlaskPivotHeight);
    restHand(true);
    if (advance(kPutDownWashedFlask, kTakePipette)) show("TS/SHou_TS_YYG");
  }
  if (held == "JTDG" || held == "jj") {
    putOnDesk(held, point, kBottlePivotHeight);
    restHand(held == "jj");
  }
  if (held == "jj") {
    held.clear();
    hideIn("TS", {"SHou_TS_ZhuoMian", "SHou_TS_YYG"});
    show("TS/SHou_TS_JTDG");
    setHint(kDrawMethylRed);
  }
}

void ShuBiao_YJ::rightClickStand() {
  advance(kFlaskToStand, kTurnStopcock);
  const bool filled = present("GKP") && find("GKP/YMP__GKP").get<MeshRenderer>().enabled();
  // Either reason is enough: the flask is in hand, or it is present with its YMP__GKP renderer
  // enabled.
  if (controller().MingZi != "GKP" && !filled) return;
  GKP1->hide();
  GKP23->show();
  moveRigTo(rigAt::kStand);
  hide("Main Camera/shou3_2");
  hide("TS/SHou_TS_DDGT");
  show("TS/SHou_TS_DDGCZ");
}

}  // namespace waterlab::alkalinity
