/*
 * Takes the pipette through rinsing and sampling, hands the sample to the flask and racks the
 * pipette. The pipette exists as several nodes, on the rack, in the hand, in the bottle and over
 * the flask, and a step moves it by hiding one and showing another. The order is clickPipette,
 * clickSample, clickBulb, a right click to lift it, then clickFlask and finally clickRack. XSQ_Int
 * counts presses of the bulb and picks between the liquids YM1 and YM2, while youjian_Boo holds
 * back the right click until the drawing is done.
 */
#include "alkalinity/controller.h"

namespace waterlab::alkalinity {

using namespace hint;

void newSX::clickPipette(Node& pipette) {
  if (!advance(kTakePipette, kCarryPipetteToSink)) return;
  MingZi = "HYG";
  hide("Main Camera/shou3_2");
  // Only the drawing is switched off, not the node; clickRack switches it on again.
  pipette.get<MeshRenderer>().setEnabled(false);
  show("Main Camera/XXX_YYG_2");
  if (hideIfPresent("SHou_TS_YYG")) show(present("HY") ? "TS/SHou_TS_YeiTi" : "TS/SHou_TS_ShuiNiuGao");
}

// Dipped out of turn, the pipette would come back full, with nowhere to empty it.
void newSX::clickSample() {
  // This is the last dip, so the sample stops taking clicks; after the rinse dip it must stay
  // clickable for this one.
  if (advance(kDipForSample, kDrawSample))
    turnOff<MeshCollider>("GKP_SJ");
  else if (!advance(kDipForRinse, kDrawRinsePortion))
    return;
  hideIfPresent("SHou_TS_YeiTi");
  if (!present("XXX_YYG_2")) return;
  hideIfPresent("shou3_2_2");
  moveRigTo(rigAt::kSample);
  startRoutine(XEQ_DH());
}

Routine newSX::XEQ_DH() {
  show("WEXOCamera2/NQXEQ");
  co_await seconds(2);
  co_await DC_LJ();
}

Routine newSX::DC_LJ() {
  hide("WEXOCamera2/NQXEQ");
  BOOLZongKaiGuan = false;
  // Five steps bring the camera 0.75 up and 2.5 forward in about 0.25 s, with the input locked.
  for (int i = 0; i < 5; ++i) {
    translate(find("Main Camera"), {0, 0.15f, 0.5f});
    co_await seconds(0.05f);
  }
  BOOLZongKaiGuan = true;
  hide("XXX_YYG_2");
  show("GKP_SJ/XXX_YYG_2_SHou");
  hideIn("XXX_YYG_2_SHou", {"YM1", "YM2", "New_Shou_NewGKP"});
  show("XXX_YYG_2_SHou/Cube.005");
  XSQ___BBB = true;
}

void newSX::clickBulb() {
  MingZi = "XSQ";
  // Counted before LiangMiao starts, because that routine chooses the liquid by this number.
  ++XSQ_Int;
  animator("XXQ").setBool("Yes", true);
  show("XXX_YYG_2_SHou/Cube.005");
  hide("XXX_YYG_2_SHou/New_Shou_NewGKP");
  advance(kDrawSample, kDeliverSample);
  startRoutine(LiangMiao());
  startRoutine(XIXI_YM_WEXOZhiZao());
}

Routine newSX::LiangMiao() {
  // Until youjian_Boo is true again, leaveCloseUps does not take the pipette out of the bottle.
  BOOLZongKaiGuan = youjian_Boo = false;
  if (XSQ_Int >= 2) {
    show("XXX_YYG_2_SHou/YM2");
    startRoutine(XIXI_YM_WEXOZhiZao());
  }
  co_await seconds(2.5f);
  if (present("XXQ")) animator("XXQ").setBool("Yes", false);
  BOOLZongKaiGuan = true;
  hide("XXX_YYG_2_SHou/Cube.005");
  show("XXX_YYG_2_SHou/New_Shou_NewGKP");
  if (XSQ_Int >= 2) show("XXX_YYG_2_SHou/YM2");
  youjian_Boo = true;
  if (advance(kDrawRinsePortion, kLiftRinsePortion)) show("TS/SHou_TS_LJT");
}

Routine newSX::XIXI_YM_WEXOZhiZao() {
  co_await seconds(1.5f);
  floattttt = 0.33f;
  // Lowers the level from 0.30 to -0.09 in 14 steps of 0.03. The pipette may be lifted out
  // meanwhile, so its presence is tested before each step.
  for (int i = 0; i < 14; ++i) {
    floattttt -= 0.03f;
    if (!present("GKP") || !present("XXX_YYG_2_SHou")) break;
    show("XXX_YYG_2_SHou/YM1");
    setLevel("XXX_YYG_2_SHou/YM1", floattttt);
    co_await seconds(0.09f);
  }
  co_await ieXSQQ();
}

Routine newSX::ieXSQQ() {
  // YM2 is shown from the second press on, so a first portion ends here.
  if (!present("XXX_YYG_2_SHou") || !present("YM2")) co_return;
  turnOn<Animator>("GKP_SJ/XXX_YYG_2_SHou");
  float level = -0.46f;
  for (int i = 0; i < 8; ++i) {
    hide("XXX_YYG_2_SHou/YM1");
    setLevel("XXX_YYG_2_SHou/YM2", level += 0.005f);
    co_await seconds(0.1f);
  }
  // Eight steps of 0.005 from -0.46 already reach about -0.42; setting it outright removes the
  // rounding error of the sum.
  setLevel("XXX_YYG_2_SHou/YM2", -0.42f);
  hide("XXX_YYG_2_SHou/YM1");
}

void newSX::clickFlask(const Node& flask) {
  if (present("XXX_YYG_2_SHou__2")) advance(kDeliverSample, kWashUsedPipette);
  hide("Main Camera/shou3_2_2");
  if (hintIs(kYellowFlaskToStand)) {
    show("Main Camera/GKP_DDG_24");
    GKP1->get<MeshRenderer>().setEnabled(false);
    GKP1->child("YMP__GKP").get<MeshRenderer>().setEnabled(false);
    return hide("Main Camera/shou3_2");
  }
  // Comes before the pick-up, so that a click with a filled dropper empties it and does nothing
  // else.
  if (addIndicator()) return;
  if (present("YMTrue")) BoFangAnimator();
  // The rinse portion belongs in the waste bucket, so the flask refuses it.
  if (hintIs(kDrainRinsePortion)) return;
  if (present("XXX_YYG_2_SHou__2")) deliverSample();
  // Once it holds the sample, the hand is out for a bottle.
  if (present("shou3_2") && !present("XXX_YYG_2") && DianJi <= 2 && !present("YMTrue")) pickUpFlask(flask);
}

void newSX::pickUpFlask(const Node& flask) {
  if (hideIfPresent("SHou_TS_GKP_NB")) {
    show(hintIs(kPutDownPhenolphthalein) ? "TS/SHou_TS_YYGJia" : "JTDG/SHou_TS_FTZSJ_JTDG");
  } else {
    hide("TS/SHou_TS_GKP");
    show("TS/SHou_TS_SHuiLongTou");
  }
  advance(kTakeFlask, kTakingFlask);
  GKPFF(flask);
}

void newSX::deliverSample() {
  show("GKP/XXX_YYG_2_SHou_GKP");
  // YM2 is tested first, so the later portion wins if both liquids are present.
  if (present("YM2")) {
    hide("XXX_YYG_2_SHou_GKP/YM1");
    show("XXX_YYG_2_SHou_GKP/YM2");
  } else if (present("YM1")) {
    show("XXX_YYG_2_SHou_GKP/YM1");
  }
  hide("Main Camera/XXX_YYG_2_SHou__2");
  startRoutine(ieLM1());
}

Routine newSX::ieLM1() {
  hide("GKP/SHou_TS_GKP_NB");
  BOOLZongKaiGuan = false;
  co_await seconds(1);
  turnOn<MeshRenderer>("GKP/YMP__GKP");
  // Marks the flask as holding the sample; from then on clickFlask no longer picks it up.
  show("GKP/YMTrue");
  hide("GKP/XXX_YYG_2_SHou_GKP");
  show("Main Camera/XXX_YYG_2");
  hide("Main Camera/shou3_2");
  MingZi.clear();
  BOOLZongKaiGuan = true;
  if (!hintIs(kWashUsedPipette)) show("TS/SHou_TS_YYGJia");
}

// The hint asks for the rack while the pipette is still being rinsed.
void newSX::clickRack() {
  if (!present("XXX_YYG_2") || !advance(kRackPipette, kHoldBurette)) return;
  turnOff<BoxCollider>("HYG");
  // The burette takes clicks only from here on, once the pipette is out of the hand.
  turnOn<BoxCollider>("didingguan_Wai_F/didingguan_Wai");
  show("TS/SHou_TS_DDG");
  hide("XXX_YYG_2");
  turnOn<MeshRenderer>("HYG");
  turnOn<MeshRenderer>("HYG2");
  // With the count at 0, the next thing clicked starts as a first click.
  DianJi = 0;
  MingZi.clear();
  if (hideIfPresent("SHou_TS_YYGJia") && present("FTZSJ")) show("TS/SHou_TS_FTZSJ");
}

}  // namespace waterlab::alkalinity
