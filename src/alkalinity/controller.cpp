/*
 * Drives the bench from the mouse, frame by frame. At the start it records the homes of movable
 * objects and hides those that appear later; update then handles right clicks, hover labels and
 * left clicks, in that order. A left click becomes the name of the node under the pointer, and
 * dispatch passes it to the rule for that name. BOOLZongKaiGuan is the lock that routines hold: it
 * stops hover labels and left clicks, but right clicks are handled before it is tested.
 */
#include "alkalinity/controller.h"

namespace waterlab::alkalinity {

using namespace hint;

void newSX::start() {
  jj_JS_V = find("jj").position();
  jTDG_JS_V = find("JTDG").position();
  // The reference is kept because the acid rinse shows this node and hides it again.
  SXSSG__One = find("SXSSG__One").hide();
  XSQ_GameObject_v3 = {XSQ_GameObject->position(), XSQ_GameObject->rotation()};
  CameV3 = find("Main Camera").position();
  CameV32 = find("WEXOCamera").position();
  if (present("shou3_2")) {
    DH3 = animator("shou3_2");
    hide("shou3_2");
    hideIfPresent("shou3_2_2");
  }
  show("Canvas/TSKT/ST_Text");
  show("TS/SHou_TS_ST");
}

void newSX::update() {
  if (GKPV3 && present("GKP") && present("Shou3V3")) bringToHand("GKP");
  // Sampled once, so ShuBiao and YouJian answer the same press even if the first were to change
  // YJTS.
  const bool rightClick = YJTS && input().secondary().down;
  if (rightClick) ShuBiao();
  keepRightOfWall();
  // The drift is per frame, not per second: 60 frames move AYM by 0.03 along its own axis. It
  // stops as soon as one of the three is no longer present.
  if (present("DDG_Camera") && present("shudi__DDG") && present("AYM"))
    translate(find("AYM"), {0, 0, -0.0005f});
  if (youjian_Boo && rightClick) YouJian();
  if (!BOOLZongKaiGuan) return;

  if (XSQ___BBB) {
    XSQ_GameObject->setPosition(XSQ_GameObject_v3.position);
    XSQ_GameObject->setRotation(XSQ_GameObject_v3.rotation);
  }
  const Hit hit = underPointer();
  // Without a hit BiaoQian is not called, and the label stays as it was.
  if (hit) BiaoQian(hit.node->name());
  if (!QuanJuSX || !input().primary().down) return;
  if (hit && !(present("Camera_DCL") && present("Camera2_2"))) dispatch(*hit.node);
  // Runs after dispatch, so an object whose name dispatch has just stored in MingZi comes to the
  // hand on the same press.
  if (PingZIV3_Bool) {
    ZSGenShui = true;
    if (!MingZi.empty()) bringToHand(MingZi);
  }
}

void newSX::BiaoQian(std::string_view hovered) const {
  const std::string* caption = hovered == "jj_BQ"                          ? &JJ
                               : hovered == "HCI_BQ"                       ? &CHI
                               : hovered == "JTDG_BQ" || hovered == "JTDG" ? &JTDG
                                                                           : nullptr;
  Node& label = find("Canvas/BQ");
  label.setActive(caption != nullptr);
  if (caption) label.get<Text>().text = *caption;
}

void newSX::dispatch(Node& hit) {
  const std::string& name = hit.name();
  if (name == "ST") clickGloves(hit);
  // The gloves gate the six names in this block; the names below it are dispatched with or without
  // them.
  if (DaiShouTao) {
    if (name == "didingguan_Wai") clickBurette();
    if (name == "JiaZi") clickClamp();
    if (name == "Zhuan_DDG") clickStopcock();
    if (name == "ShuiCao") moveRigTo(rigAt::kSink);
    if (name == "DDJ") clickStand();
    if (name == "GKP_23") clickSwirledFlask();
  }
  if (name == "KG") clickStoveSwitch();
  if (name == "DCL") clickStove();
  if (name == "GKP_DCL") clickFlaskOnStove();
  if (name == "GKP_28") clickColourlessFlask(hit);
  if (name == "GKP_24") clickStandingFlask(hit);
  if (name == "GKP_SJ") clickSample();
  if (name == "YYG_Jia") clickRack();
  if (name == "shuiNo_Gao") clickHighTap();
  if (name == "shuiNo") clickLowTap();
  if (name == "FY_G") clickWasteBin(hit);
  if (name == "JT") clickFirstDropper();
  if (name == "YSG") clickAcidCap();
  if (name == "JTDG" || name == "JTDG_BQ") clickPhenolphthalein();
  if (name == "GKP" || name == "GKP_BQ") clickFlask(hit);
  if (name == "JT_JTDG1") clickSecondDropper(hit);
  if (name == "jj" || name == "jj_BQ") clickMethylRed();
  if (name == "XSQ") clickBulb();
  if (name == "shuiping") clickWashBottle();
  if (name == "HCI" || name == "HCI_BQ") clickAcid();
  if (name == "HYG" || name == "HYG2") clickPipette(hit);
  if (name == "Box48") clickDesk();
}

void newSX::clickGloves(Node& gloves) {
  gloves.hide();
  showIn("Main Camera", {"shou3_2", "shou3_2_2"});
  // Shou2 may hang under the camera or under the rig, and the camera is tried first.
  hide(present("Main Camera/Shou2") ? "Main Camera/Shou2" : "WEXOCamera/Shou2");
  DaiShouTao = true;
  hide("TS/SHou_TS_ST");
  find("Canvas/TSKT/ST_Text").hide().get<Text>().text.clear();
  show("TS/SHou_TS_GKP");
  // Set outright rather than advanced, so the chain of hints begins here whatever the label said
  // before.
  setHint(kTakeFlask);
}

// The view slides towards the side of the screen that was clicked, to the right by twice as much.
void newSX::clickDesk() {
  advance(kCarryPipetteToSink, kWashPipette);
  advance(kCarryFlaskToSink, kWashFlask);
  const float x = input().pointer().x, half = std::floor(app().screenSize().x / 2);
  // Each comparison counts as 0 or 1. On a screen 1040 wide, half is 520: x = 100 gives 1 step, or
  // 3 units; x = 900 gives -2 steps, or 6 units the other way; x = 520 gives none.
  const int steps = int(x < half) - int(x > half) - int(x > 520);
  translate(find("WEXOCamera"), kRight * 3.f * float(steps));
}

}  // namespace waterlab::alkalinity
