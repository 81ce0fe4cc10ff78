/*
 * Handles the controller's clicks on the taps, the wash bottle and the waste bin. A handler checks
 * what is held and where the hint stands, hides the thing in hand, shows its double in a close-up
 * and leaves the timing to a routine. The routines empty the double, close the view, give the
 * thing back and move the hint on. Those that clear BOOLZongKaiGuan must have it set again by the
 * end of their chain. For a flask at the low tap, the views' own scripts finish the work.
 */
#include "alkalinity/controller.h"

namespace waterlab::alkalinity {

using namespace hint;

void newSX::clickLowTap() {
  const auto flaskUnderTap = [this](const std::string& model) {
    turnOn<MeshRenderer>(model + "/GKP123456");
    turnOn<MeshRenderer>(model + "/qwe123/Cube.005");
    show("WEXOCamera2/Camera2");
    hide("Main Camera/shou3_2");
    hide("TS/SHou_TS_SHuiLongTou");
  };
  if (hintIs(kWashUsedFlask)) {
    turnOn<MeshRenderer>("FY_G");
    turnOff<BoxCollider>("FY_G");
    flaskUnderTap("XX_GKPP2");
    // MingZi is tested first, so the hint does not move when the flask is not in hand.
    hide("GKP_DDG_24");
  } else if (MingZi == "GKP" && advance(kWashFlask, kOpenLowTap)) {
    youjian_Boo = PingZIV3_Bool = false;
    hide("Main Camera/shou3_2_2");
    hide("GKP");
    flaskUnderTap("XX_GKPP");
    show("TS/SHou_TS_SHuiLongTou_DJ");
    YJTS = true;
  }
}

void newSX::clickHighTap() {
  if (advance(kWashUsedPipette, kRinseUsedPipette)) MingZi = "HYG";
  hideIfPresent("SHou_TS_ShuiNiuGao");
  advance(kCarryBuretteToSink, kWashBurette);
  // Tested after the advance, so the click that brings the burette to the sink also opens its
  // view.
  if (NewMingZi == "didingguan_Wai" && hintIs(kWashBurette)) {
    // Asked before showIn() below shows this very node. Once the name has changed, this branch is
    // closed to later clicks.
    if (present("didingguan123__DDG_ZH2_1")) NewMingZi = "didingguan_Wai22";
    show("ShuiCao/Particle System_water");
    show("WEXOCamera2/Camera22222");
    showIn("DDG_ZH2_1", {"XXX_YYG2_Shou256123", "didingguan123__DDG_ZH2_1"});
    hideIn("DDG_ZH", {"XXX_YYG2_Shou256123", "didingguan123"});
  }

  if (!present("XXX_YYG_2")) return;
  ++DianJi_ShuiLongTou;
  if (!holdsPipette()) return;
  // The first click counts to 1 and opens the close-up; the second counts to 2, takes the pipette
  // away from the tap and starts again from 0.
  if (DianJi_ShuiLongTou > 1) {
    takePipetteFromTap();
    DianJi_ShuiLongTou = 0;
    hide("WEXOCamera2/Camera2");
  } else {
    advance(kCarryPipetteToSink, kOpenHighTap);
    advance(kWashPipette, kOpenHighTap);
    show("Kong/XXX_YYG11111");
    show("WEXOCamera2/Camera2_HYG");
    hideIn("Main Camera", {"shou3_2_2", "XXX_YYG_2"});
  }
}

void newSX::takePipetteFromTap() const {
  hide("Kong/XXX_YYG11111");
  hide("ShuiCao/Particle System_water");
}

void newSX::clickWashBottle() {
  hideIfPresent("SHou_TS_ShuiPing");
  // Not while the pipette is being emptied or rinsed already.
  if (holdsPipette() && (present("XXX_YYG_2") || present("XXX_YYG11111"))) {
    advance(kRinseUsedPipette, kRackPipette);
    // Tested after the advance: at kRackPipette the rinsing was the last one, and GKP_SJ must not
    // take clicks for another dip.
    turnOn<MeshCollider>("GKP_SJ", !hintIs(kRackPipette));
    takePipetteFromTap();
    show("WEXOCamera2/Camera2_HYG");
    show("Kong/XXX_YYG");
    animator("XXX_YYG").setBool("Yes", true);
    hideIn("Main Camera", {"XXX_YYG_2", "shou3_2_2"});
    startRoutine(jishi());
    // Runs beside jishi(), which hides XXX_YYG after 2 s and thereby ends this routine's loop.
    startRoutine(YM_WeXOZhiZao());
    setLevel("Kong/XXX_YYG/YYG_WXZZ", 0.4f);
  }
  // kNone leaves the hint blank during the rinsing; Camera2_2::SPSGKP2() goes on from there.
  if (MingZi == "GKP" && advance(kRinseFlask, kNone)) {
    turnOn<BoxCollider>("HYG");
    show("WEXOCamera2/Camera2_2");
    show("Kong/XXX_YYG2468");
    hideIn("Main Camera", {"shou3_2", "shou3_2_2"});
    turnOff<MeshRenderer>("GKP");
    startRoutine(SPSGKP());
    show("Canvas/TSKT/CSPDJ1");
  }
}

Routine newSX::SPSGKP() {
  BOOLZongKaiGuan = false;
  co_await seconds(4);
  BOOLZongKaiGuan = true;
}

Routine newSX::jishi() {
  co_await seconds(2);
  hide("XXX_YYG/Particle System_water_X (2)");
  startRoutine(ieDHDHDH());
  hide("XXX_YYG");
  if (!hintIs(kRackPipette)) show("TS/SHou_TS_YeiTi");
}

Routine newSX::ieDHDHDH() {
  co_await emptyPipette("Kong");
  hideIn("WEXOCamera2", {"Camera2_2", "Camera2_HYG"});
  BOOLZongKaiGuan = true;
  show("Main Camera/XXX_YYG_2");
  advance(kRinsePipette, kDipForRinse);
}

Routine newSX::YM_WeXOZhiZao() {
  float level = 0.33f, lifetime = 1;
  co_await seconds(0.5f);
  for (int i = 0; i < 80 && present("YYG_WXZZ"); ++i) {
    // The limits are tested before the subtraction, so the level comes to rest near -0.42 after 25
    // turns and the lifetime near -0.41 after 47.
    if (level > -0.4) level -= 0.03f;
    if (lifetime > -0.4) lifetime -= 0.03f;
    shortenJet(lifetime);
    setLevel("YYG_WXZZ", level);
    co_await seconds(0.09f);
  }
}

// The bin takes only what the hint says is waste.
void newSX::clickWasteBin(Node& bin) {
  const bool emptiesFlask = advance(kEmptyFlask, kEmptyingFlask);
  // The second advance is tried only if the first failed, and with neither step due the bin
  // ignores the click.
  if (!emptiesFlask && !advance(kDrainRinsePortion, kDipForSample)) return;
  turnOff<BoxCollider>("FY2/FY_G");
  if (emptiesFlask) {
    hideIn("GKP_DDG_24", {"YMP3", "YMP4"});
    showIn("FY2", {"FYT_GKP1_2_1", "FYT_GKP1_2_1/GKP2_2"});
    turnOn<Animator>("FY2/FYT_GKP1_2_1/GKP2_2");
    startRoutine(FYTT());
  }
  if (FYT == "XSQ" || present("XXX_YYG_2_SHou__2")) {
    bin.get<MeshRenderer>().setEnabled(false);
    show("WEXOCamera2/Camera_HYG");
    // The flask has its own routine, FYTT(), already started above.
    if (!emptiesFlask) startRoutine(XYYG_ie2());
  }
  // A held flask keeps its name, because clickLowTap() and clickWashBottle() ask for it.
  if (MingZi != "GKP") MingZi.clear();
  // Destroyed, not just hidden, so tryFind() gives null on later clicks and the test is needed.
  if (Node* pointer = tryFind("SHou_TS_LJT")) pointer->hide().destroy();
}

Routine newSX::XYYG_ie2() {
  // Set again in ieDHDHDH2(), which this routine awaits at its end.
  BOOLZongKaiGuan = false;
  show("Kong2/XXX_YYG11111");
  animator("Kong2/XXX_YYG11111").setBool("Yes", true);
  co_await seconds(2);
  hide("Kong2/XXX_YYG11111");
  hide("ShuiCao/Particle System_water");
  DianJi_ShuiLongTou = 0;
  co_await ieDHDHDH2();
}

Routine newSX::ieDHDHDH2() {
  co_await emptyPipette("Kong2");
  hideIn("WEXOCamera2", {"Camera2_2", "Camera_HYG"});
  BOOLZongKaiGuan = true;
  show("Main Camera/XXX_YYG_2");
  turnOn<MeshRenderer>("FY_G");
  hide("XXX_YYG_2_SHou__2");
  // Left at "XSQ", it would let the next accepted click on the bin open the close-up by itself.
  FYT.clear();
}

Routine newSX::FYTT() {
  co_await seconds(1.5f);
  hideIn("FYT_GKP1_2_1/GKP2_2", {"YMP__GKP123", "YMP__GKP123 (1)"});
  show("FYT_GKP1_2_1/Particle System_water_Dao2 (1)");
  co_await seconds(1);
  hide("FYT_GKP1_2_1");
  hide("WEXOCamera2/Camera_HYG");
  // clickLowTap() and Camera_Script::flaskModel() choose the second flask model by this step.
  // Until now the hint stood at kEmptyingFlask, from which the bin starts nothing.
  setHint(kWashUsedFlask);
  show("TS/SHou_TS_SHuiLongTou");
  turnOff<MeshRenderer>("FY_G");
  turnOff<BoxCollider>("HYG2");
  turnOff<BoxCollider>("HYG");
}

}  // namespace waterlab::alkalinity
