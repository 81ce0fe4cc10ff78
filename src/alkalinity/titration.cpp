/*
 * Carries the experiment through its titrations and on to the stove, one click at a time. The hint
 * is the state of the sequence: a handler tries to advance it from the step it serves, and the
 * step that matches decides which flask model and which of its YMP children are shown. The flask
 * exists as several models, on the desk, under the burette, in front of the camera and on the
 * stove, so a hand-over shows one and hides another. MingZi tells the other handlers whether the
 * flask counts as held.
 */
#include "alkalinity/controller.h"

#include "alkalinity/effects.h"
#include "alkalinity/stopcock.h"

namespace waterlab::alkalinity {

using namespace hint;

// Each press moves the hint on by one step at most; `ZD_DDG` does the turning and the dripping. Between the
// titrations the flask is somewhere else, and must not appear under the burette as well.
void newSX::clickStopcock() {
  if (hintIs(kTakePurpleFlask) || hintIs(kReadLastEndPoint) || hintIs(kLeaveLastReading)) {
    show("GKP_DDGJia/GKP_23");  // The last reading opens only while it is there.
  } else if (advance(kStartFirstTitration, kStopFirstTitration)) {
    showIn("GKP_DDGJia", {"GKP_23", "GKP_23/YMP2"});
    hideIn("GKP_23", {"YMP3", "YMP4", "YMP5"});
  } else if (advance(kStopFirstTitration, kReadFirstEndPoint)) {
    hide("GKP_DDGJia/GKP_23");
    show("GKP_DDGJia/GKP_28");
  } else if (advance(kStartSecondTitration, kStopSecondTitration)) {
    showIn("GKP_DDGJia", {"GKP_23", "GKP_23/YMP3"});
    hideIn("GKP_23", {"YMP2", "YMP4", "YMP5"});
  } else if (advance(kStopSecondTitration, kTakePurpleFlask)) {
    show("GKP_DDGJia/GKP_23");
    turnOff<Animator>("GKP_23");
  } else if (advance(kStartLastTitration, kReadLastEndPoint)) {
    // ZD_DDG::update() touches the drip only while DDG_ShouDong is present, so the last titration
    // needs it shown.
    show("DDG/DDG_ShouDong");
    show("GKP_DDGJia/GKP_23");
    turnOn<Animator>("GKP_23");
  } else if (advance(kStopLastTitration, kRecord)) {
    endLastTitration();
  } else if (advance(kTurnStopcock, kWatchMeniscus)) {
    show("GKP_DDGJia/GKP_23");
    // The hint has moved and the flask is shown by now; with either of these still present, the
    // stopcock is not made ready and the view does not move to the stand.
    if (present("XXX_YYG2_Shou256") || present("XXX_YYG2_Shou256_ZS")) return;
    show("DDG/DDG_ShouDong");
    hideIn("Main Camera", {"shou3_2_2", "shou3_2"});
    moveRigTo(rigAt::kStand);
  }
}

void newSX::endLastTitration() {
  if (present("didingguan_Wai")) turnOff<BoxCollider>("didingguan_Wai");
  // Ends the dragging for good as far as this code goes: the component is off, and Zhuan_DDG is
  // replaced by Zhuan_DDG2, a name that press() does not react to.
  node().get<ZD_DDG>().setEnabled(false);
  hideIn("didingguan_Wai_F", {"shudi__DDG", "Zhuan_DDG"});
  show("didingguan_Wai_F/Zhuan_DDG2");
  hide("TS/SHou_TS_DDGCZ");
  showIn("GKP_DDGJia", {"GKP_23/SHou_TS_24", "GKP_24/YMP4"});
  hideIn("GKP_DDGJia", {"GKP_23", "GKP_24", "GKP_24/YMP2", "GKP_24/YMP3"});
  hide("DDG/DDG_ShouDong");
  showIn("Main Camera", {"GKP_DDG_24", "GKP_DDG_24/YMP4"});
  hideIn("GKP_DDG_24", {"YMP3", "YMP5"});
}

void newSX::OONNEE() {
  takeDownToRead();
  startRoutine(diDingGuanShiJiao());
}

// The two seconds leave takeDownToRead() time to be seen before the pipettes go and the reading
// view opens.
Routine newSX::diDingGuanShiJiao() {
  co_await seconds(2);
  hideIfPresent("XXX_YYG2_Shou256_ZS");
  hideIfPresent("XXX_YYG2_Shou256");
  openReadingView();
}

void newSX::clickSwirledFlask() {
  hide("TS/SHou_TS_DDGCZ");
  // Only the colour changes in this case; the hint stays, and clickColourlessFlask() or
  // clickStandingFlask() moves it on.
  if (hintIs(kTakeColourlessFlask)) {
    hide("GKP_DDG_24/YMP3");
    show("GKP_DDG_24/YMP2");
  }
  advance(kTakePurpleFlask, kFlaskToStove);
}

void newSX::takeColourlessFlask() {
  showIn("Main Camera", {"GKP_DDG_24", "GKP_DDG_24/YMP2"});
  hide("GKP_DDG_24/YMP3");
  hide("TS/SHou_TS_DDGCZ");
}

void newSX::clickColourlessFlask(Node& flask) {
  // At any other step the click does nothing, and the flask stays where it is.
  if (!advance(kTakeColourlessFlask, kPutDownColourlessFlask)) return;
  takeColourlessFlask();
  hide("DDG/DDG_ShouDong");
  flask.hide();
}

void newSX::clickStandingFlask(Node& flask) {
  if (advance(kRecord, kEmptyFlask)) {
    hide("Main Camera/GKP_DDG_24/YMP3");
  } else if (advance(kTakeColourlessFlask, kPutDownColourlessFlask)) {
    takeColourlessFlask();
  } else if (advance(kTakePurpleFlask, kFlaskToStove)) {
    hideIn("Main Camera/GKP_DDG_24", {"YMP2", "YMP5"});
    show("Main Camera/GKP_DDG_24/YMP4");
    show("DCL2/SHou_TS_DCL");
  }
  // Reached at every hint, so the flask is taken in hand even when no step matched; the branches
  // above only choose its contents and move the hint.
  show("Main Camera/GKP_DDG_24");
  hideIfPresent("DDG_ShouDong");
  flask.hide();
  MingZi = "GKP";
  hide("TS/SHou_TS_DDGCZ");
}

void newSX::clickStove() {
  if (hintIs(kSwitchStoveOn)) show("WEXOCamera2/Camera_DCL");  // A click on the desk has closed it.
  // The flask is asked for first, because advance() would otherwise move the hint with nothing to
  // put on the stove.
  if (!present("GKP_DDG_24") || !advance(kFlaskToStove, kSwitchStoveOn)) return;
  find("DCL2").get<cube>().mmm->material.color = cube::kUnboiled;
  hide("DCL2/SHou_TS_DCL");
  showIn("DCL2", {"SHou_TS_DCL2", "GKP_DCL"});
  // Camera22222_Stricp::DDGie223344() reads this: while it is false, a washed burette leads to
  // kReturnBurette instead of kOpenAcid.
  Zhongjie = false;
  NewMingZi.clear();
  hideIn("Main Camera", {"GKP_DDG_24", "shou3_2_2", "shou3_2"});
  hideIfPresent("GKP");
  show("WEXOCamera2/Camera_DCL");
  // The flask stands on the stove now; with "GKP" left here it would still pass the held-flask
  // tests at the taps and the wash bottle.
  MingZi.clear();
}

void newSX::clickStoveSwitch() {
  hideIn("DCL2", {"GKP_DCL/Plane_JRZ", "SHou_TS_DCL2", "Yan", "GKP_DCL/pp2", "SHou_TS_DCL3"});
  advance(kSwitchStoveOff, kBoiledFlaskToStand);
}

void newSX::clickFlaskOnStove() {
  showIn("Main Camera", {"GKP_DDG_24", "GKP_DDG_24/YMP3"});
  hide("DCL2/GKP_DCL");
  // clickStandingFlask() takes the flask towards the stove with YMP4 shown; it comes back with
  // YMP3 instead.
  hideIn("GKP_DDG_24", {"YMP5", "YMP4"});
  MingZi.clear();
}

}  // namespace waterlab::alkalinity
