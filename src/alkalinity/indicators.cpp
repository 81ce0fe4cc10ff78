/*
 * Runs the two indicator bottles and their droppers, from taking a bottle to the colour change in
 * the flask. JiaoJiao and JiaJiHong_WX are each entered twice for one pick-up, first by the click
 * and then by a delayed call, and DianJi tells the two apart. A dropper in the hand turns a click
 * on its bottle into a return or a dip, and a click on the flask into addIndicator. JJH and JJH2
 * then wait for the colour and move the hint on. Which nodes are shown is itself state: a hidden
 * JTDG1 means that the phenolphthalein dropper is out.
 */
#include "alkalinity/controller.h"

namespace waterlab::alkalinity {

using namespace hint;

// Positions are floats, so a tiny distance counts as equal. returnBottle sets the exact home,
// which passes; a bottle put elsewhere on the desk does not.
bool newSX::standsAt(std::string_view name, Vec3 position) const {
  return glm::distance(find(name).position(), position) < 0.00001f;
}

void newSX::returnBottle(std::string_view name, std::string_view pointer, Vec3 home) {
  find(name).child(pointer).hide();
  find(name).setPosition(home);
  // Tested after either bottle is returned, so the order in which the student tidies them does not
  // matter.
  if (standsAt("jj", jj_JS_V) && standsAt("JTDG", jTDG_JS_V)) setHint(kFinished);
}

void newSX::takeBottle(std::string_view name) {
  // The next call raises this to 0 and returns at once. For the methyl red that ends the chain of
  // delayed calls: the first call counts 1, the second 2 and takes the bottle, and the third finds
  // 0.
  DianJi = -1;
  turnOn<BoxCollider>("Box48");
  find("Shou3V3").setParent(find("Main Camera"));
  find("Main Camera").setPosition(CameV3);
  bringToHand(name);
}

// Out of turn, a bottle would take the place of what the hand holds, or leave the camera zoomed in.
void newSX::clickPhenolphthalein() {
  if (hintIs(kTakePhenolphthalein) || hintIs(kReturnFirstDropper) || hintIs(kTidyUp)) JiaoJiao();
}

void newSX::clickMethylRed() {
  if (!jj_KY) return;
  if (hintIs(kTidyUp)) return returnBottle("jj", "SHou_TS_FTZSJ_Zjj", jj_JS_V);
  // A dropper in the hand may be dipped only under these two hints; under another one the click
  // would take the bottle instead.
  const bool dips = present("JTDG_Shou") && (hintIs(kDrawMethylRed) || hintIs(kDipDropperEarly));
  if (advance(kTakePhenolphthalein, kDropPhenolphthalein) || hintIs(kTakeMethylRed) || dips) JiaJiHong_WX();
}

// Called by a click, which zooms in, and by itself 1.5 s later, which takes the bottle.
void newSX::JiaoJiao() {
  if (++DianJi < 1) return;
  if (hintIs(kTidyUp)) return returnBottle("JTDG", "SHou_TS_FTZSJ_JTDG", jTDG_JS_V);
  show("Main Camera/shou3_2");
  if (advance(kTakePhenolphthalein, kPutDownPhenolphthalein)) {
    turnOn<BoxCollider>("didingguan_Wai");
    turnOff<BoxCollider>("JTDG_BQ");
    turnOff<BoxCollider>("JTDG");
  }
  if (advance(kReturnFirstDropper, kTurningRed)) {
    // Remembered before the flask is hidden, because rightClickDesk later sets it down at this
    // spot.
    GKPGKP__NN = GKP1->position();
    startRoutine(JJH());
    turnOff<BoxCollider>("JTDG/JTDG1/JT");
  }
  // Something else is in the hand, so the bottle stays where it is. "JT" is the name
  // clickFirstDropper gives to the bottle's own dropper.
  if (!MingZi.empty() && MingZi != "JTDG" && MingZi != "JT") return;
  if (present("JTDG_Shou")) MingZi.clear();
  // The dropper is out, so this click puts it back; the bottle is not picked up, and the flask
  // moves to the hand for the colour change.
  if (!present("JTDG1")) {
    show("JTDG/JTDG1");
    show("Main Camera/GameObject (1)/GKP_JTDG_Huang");
    hide("JTDG/SHou_TS_FTZSJ_JTDG");
    GKP1->hide();
    return hide("Main Camera/JTDG_Shou");
  }

  MingZi = "JTDG";
  if (DianJi <= 1) {
    wexoCame_v3 = find("WEXOCamera").position();
    moveRigTo(rigAt::kPhenolphthalein);
    v3WeiZhi = find("JTDG").position();
    startRoutine(ieTiame());
    callLater(1.5f, [this] {
      if (hintIs(kPutDownPhenolphthalein)) JiaoJiao();  // Else it has been put down already.
    });
    if (!present("FHFTZSJ")) hide("TS/SHou_TS_FTZSJ");
    startRoutine(ieSXTYD());
    BoFangAnimator();
  } else {
    find("WEXOCamera").setPosition(wexoCame_v3);
    takeBottle("JTDG");
    show(present("FHFTZSJ") ? "jj/SHou_TS_FTZSJ_jj" : "TS/SHou_TS_ZhuoMian");
    hide("Canvas/TSKT/FTZSJ");
  }
}

// The same, except that a call with the dropper in the hand dips it.
void newSX::JiaJiHong_WX() {
  if (++DianJi < 1) return;
  // Schedules the second call, except when the dropper is being dipped, which takes a single call.
  if (!present("JTDG_Shou3") && !hintIs(kDrawMethylRed)) callLater(1.5f, [this] { JiaJiHong_WX(); });
  if (hintIs(kTidyUp)) return returnBottle("jj", "SHou_TS_FTZSJ_Zjj", jj_JS_V);
  advance(kDipDropperEarly, kAddMethylRedEarly);
  // Stands before the step that sets kTakingMethylRed; the other way round, one call would run
  // through both steps and skip the zoom.
  advance(kTakingMethylRed, kPutDownMethylRed);
  // Forces the count of a first click, so the zoom branch below runs whatever was clicked before.
  if (advance(kTakeMethylRed, kTakingMethylRed)) DianJi = 1;
  if (advance(kDrawMethylRed, kAddMethylRed)) {
    YJTS = false;
    show("GKP/SHou_TS_GKP_NB2");
  }
  // The dropper was in the hand: it goes into the bottle, and AgNo3_n2 replaces AgNo3_n as the
  // mark that addIndicator looks for.
  if (hideIfPresent("JTDG_Shou")) {
    hide("jj/AgNo3_n");
    showIn("jj", {"AgNo3_n2", "JTDG_Shou3"});
    return startRoutine(JTDG_SHOU());
  }

  MingZi = "jj";
  show("Main Camera/shou3_2");
  hideIfPresent("WEXOCamera/Shou2");
  hideIfPresent("WEXOCamera/Shou");
  find("WEXOCamera").setPosition(kRigHome);
  // Kept once per pick-up: YouJIan is set by a right click and cleared below, so the delayed
  // second call does not overwrite the angle that cancelPickUp restores.
  if (YouJIan) jiaodu = find("jj").rotation();
  if (DianJi <= 1) {
    CameV3 = find("Main Camera").position();
    BoFangAnimator();
    startRoutine(ieSXTYD());
  } else {
    takeBottle("jj");
    show("TS/SHou_TS_ZhuoMian");
    hide("jj/SHou_TS_FTZSJ_Zjj");
    jjPingGai_Bool = true;
  }
  v3WeiZhi = find("jj").position();
  startRoutine(ieTiame());
  YouJIan = false;
}

// The dropper gets its collider only after both waits, so it cannot be clicked while the bottle is
// being opened.
Routine newSX::jjPingGai() {
  show("jj/SNYS_jj");
  hideIfPresent("shou3_2_2");
  co_await seconds(1.5f);
  hide("jj/AgNo3_n");
  show("jj/SNYS_jj/Line33");
  co_await seconds(1.5f);
  hide("jj/SNYS_jj");
  show("jj/Line332");
  advance(kOpeningMethylRed, kDrawMethylRed);
  show("TS/SHou_TS_JTDG");
  turnOn<BoxCollider>("JT_JTDG23/JT_JTDG1");
}

void newSX::clickFirstDropper() {
  advance(kTakeFirstDropper, kNone);
  // At its original place the bottle has not been taken yet, or is already tidied away, so its
  // dropper stays in.
  if (standsAt("JTDG", jTDG_JS_V)) return;
  hideIn("JTDG", {"JTDG1", "SHou_TS_FTZSJ_JTDG"});
  show("Main Camera/JTDG_Shou");
  hide("Main Camera/shou3_2_2");
  MingZi = "JT";
  show("GKP/SHou_TS_GKP_NB");
  setHint(kAddPhenolphthalein);
}

void newSX::clickSecondDropper(Node& dropper) {
  advance(kOpeningMethylRed, kDipDropperEarly);
  if (standsAt("jj", jj_JS_V)) return;
  showIn("Main Camera", {"JTDG_Shou", "JTDG_Shou/JT_JTDG1 (1)"});
  hideIn("Main Camera", {"JTDG_Shou/JTDG1 (1)", "shou3_2_2"});
  dropper.hide().get<MeshRenderer>().setEnabled(false);
  hide("TS/SHou_TS_JTDG");
}

Routine newSX::JTDG_SHOU() {
  BOOLZongKaiGuan = false;
  co_await seconds(1.5f);
  hide("jj/JTDG_Shou3");
  show("Main Camera/JTDG_Shou");
  BOOLZongKaiGuan = true;
}

// The part of a click on the flask that concerns the droppers; true if one was emptied into it.
bool newSX::addIndicator() {
  if (advance(kAddMethylRedEarly, kReturnDropperEarly)) YJTS = true;
  hideIfPresent("SHou_TS_GKP_NB2");
  advance(kAddPhenolphthalein, kReturnFirstDropper);
  if (hintIs(kPutDownSecondDropper)) show("TS/SHou_TS_DDGT");
  if (advance(kAddMethylRed, kReturnSecondDropper)) show("TS/SHou_TS_JTDG");

  // Returning true keeps clickFlask from also picking up the flask with the same click.
  if (!present("JTDG1")) {
    turnOn<BoxCollider>("JTDG_BQ");
    turnOn<BoxCollider>("JTDG");
    startRoutine(GG("GKP/JTDG_Shou3"));
    return true;
  }
  // An open bottle is not enough: the dropper must have been in it.
  if (present("AgNo3_n") || !present("AgNo3_n2")) return false;
  startRoutine(GG("GKP/JTDG_Shou2"));
  hide("JTDG/SHou_TS_FTZSJ_JTDG");
  setHint(kPutDownSecondDropper);
  YJTS = true;
  return true;
}

// The name is used again after the wait, so it must outlive the call; the callers pass string
// literals. The lock lasts as long as the dropper is over the flask, and rightClickDesk relies on
// that before putting a dropper down.
Routine newSX::GG(const char* overFlask) {
  hide("Main Camera/JTDG_Shou");
  hide("GKP/SHou_TS_GKP_NB");
  show(overFlask);
  BOOLZongKaiGuan = false;
  co_await seconds(1.5f);
  show("Main Camera/JTDG_Shou");
  hide(overFlask);
  BOOLZongKaiGuan = true;
}

Routine newSX::JJH() {
  hide("Main Camera/shou3_2");
  co_await seconds(4);
  if (!advance(kTurningRed, kRedFlaskToStand)) co_return;
  show("TS/SHou_TS_DDGT");
  hide("GKP_JTDG_Huang/YMP2");
  show("GKP_JTDG_Huang/YMP3");
}

Routine newSX::JJH2() {
  hide("Main Camera/shou3_2");
  show("Main Camera/GameObject (1)/GKP_JTDG_Huang");
  co_await seconds(4);
  // The hint is the guard: if it moved on during the 4 s, the flask keeps its look.
  if (!advance(kTurningYellow, kYellowFlaskToStand)) co_return;
  show("TS/SHou_TS_DDGT");
  show("GKP_JTDG_Huang/YMP4");
  hideIn("GKP_JTDG_Huang", {"YMP3", "YMP2"});
}

}  // namespace waterlab::alkalinity
