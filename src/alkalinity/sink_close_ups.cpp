/*
 * Runs the close-up views at the sink, where one click starts the water and the next one stops it.
 * A click starts a routine that lowers a liquid level in small timed steps; the stopping click
 * hides that liquid, which ends the loop, and starts another routine that puts the bench back,
 * hides the view and moves the hint on. Camera_Script serves both taps with one click counter,
 * Camera2_2 the squeezed bottle with its own. Both work on the controller's BOOLZongKaiGuan, which
 * must be true again when a view closes.
 */
#include "alkalinity/close_ups.h"
#include "alkalinity/controller.h"
#include "alkalinity/effects.h"

namespace waterlab::alkalinity {

using namespace hint;

void Camera_Script::start() { advance(kWashPipette, kOpenHighTap); }

void Camera_Script::update() {
  const std::string pressed = DianJi_bool ? pressedName() : "";
  if (pressed == "shuiNo_Gao") clickHighTap();
  if (pressed == "shuiNo" && name() == "Camera2") clickLowTap();
}

void Camera_Script::clickHighTap() {
  turnOff<YTMX>("Kong/XXX_YYG11111");
  // Closing is tried before opening. The other way round, a click at kOpenHighTap would run
  // through kCloseHighTap to kWashing at once.
  advance(kCloseHighTap, kWashing);
  advance(kOpenHighTap, kCloseHighTap);
  if (!present("XXX_YYG11111")) return;
  // The count goes 0 to 1 on the opening click and 1 to 2 on the closing one, which sets it back
  // to 0.
  const bool opens = ++shuiNo_DJ == 1;
  find("ShuiCao/Particle System_water").setActive(opens);
  startRoutine(opens ? YM_WeXOZhiZao() : ieDHDHDH2());
  if (!opens) shuiNo_DJ = 0;
}

Routine Camera_Script::YM_WeXOZhiZao() {
  float level = 0.33f, lifetime = 1;
  co_await seconds(0.5f);
  for (int i = 0; i < 80; ++i) {
    turnOn<MeshRenderer>("Kong/XXX_YYG11111/YYG_WXZZ");
    // Ends the loop early once ieDHDHDH2() has hidden the pipette that holds this node; otherwise
    // 80 turns of 0.09 s take 7.2 s.
    if (!present("YYG_WXZZ")) co_return;
    shortenJet(lifetime -= 0.03f);
    setLevel("YYG_WXZZ", level -= 0.03f);
    co_await seconds(0.09f);
  }
}

Routine Camera_Script::ieDHDHDH2() {
  hide("Kong/XXX_YYG11111");
  co_await emptyPipette("Kong");
  // Nothing is awaited from here on, so the rest of the hand-over runs in one go with the closing
  // of the views.
  hideIn("WEXOCamera2", {"Camera2_2", "Camera_HYG", "Camera2_HYG"});
  show("Main Camera/XXX_YYG_2");
  turnOn<MeshRenderer>("FY_G");
  hideIfPresent("XXX_YYG_2_SHou__2");
  show("TS/SHou_TS_ShuiPing");
  turnOn<YTMX>("Kong/XXX_YYG11111");
  advance(kWashing, kRinsePipette);
}

// The answer follows the hint, so it changes as soon as kWashUsedFlask is left.
std::string Camera_Script::flaskModel() const { return hintIs(kWashUsedFlask) ? "XX_GKPP2" : "XX_GKPP"; }

void Camera_Script::clickLowTap() {
  advance(kCloseLowTap, kRinseFlask);
  advance(kOpenLowTap, kCloseLowTap);
  if (++shuiNo_DJ == 1) {
    show("ShuiGuan222/ShuiCao/Particle System_water_X");
    return startRoutine(GKP_YM_SJ());
  }
  shuiNo_DJ = 0;
  const std::string flask = flaskModel();
  hide("ShuiCao/Particle System_water_X");
  hide("TS/SHou_TS_SHuiLongTou_DJ");
  // This also stops GKP_YM_SJ(), which gives up when it no longer finds the node present.
  hide(flask + "/GKP_YM_SJ");
  turnOn<YM>(flask + "/Rectangle473");
  turnOn<MeshRenderer>(flask + "/Rectangle473");
  turnOn<Animator>(flask);
  startRoutine(jieshu());
}

Routine Camera_Script::GKP_YM_SJ() {
  for (int i = 0; i < 100; ++i) {
    // The level is kept outside the routine and not reset here, so another run goes on from where
    // this one stopped. 100 turns lower it by 9.
    floattttt_GKP -= 0.09f;
    if (!present("GKP_YM_SJ")) co_return;
    setLevel("XX_GKPP/GKP_YM_SJ", floattttt_GKP);
    co_await seconds(0.09f);
  }
}

Routine Camera_Script::jieshu() {
  newSX& bench = controller();
  // With DianJi_bool false, update() reads every press as empty, so no tap click can come between
  // during the 2.8 s of waiting below.
  DianJi_bool = bench.BOOLZongKaiGuan = false;
  co_await seconds(1.8f);
  turnOff<MeshRenderer>("Rectangle473");
  show(flaskModel() + "/Particle System_water_Dao");
  co_await seconds(0.5f);
  hide(flaskModel() + "/Particle System_water_Dao");
  co_await seconds(0.5f);

  // Fetched before the advance below, after which flaskModel() would name the other model.
  const std::string flask = flaskModel();
  bench.GKP->show();
  bench.PingZIV3_Bool = true;
  for (const char* part : {"", "/GKP123456", "/qwe123/Cube.005"}) turnOff<MeshRenderer>(flask + part);
  turnOff<Animator>(flask);
  turnOff<YM>(flask + "/Rectangle473");
  DianJi_bool = bench.BOOLZongKaiGuan = true;
  if (advance(kWashUsedFlask, kTidyUp)) {
    show("Main Camera/GKP_DDG_24");
    bench.GKP1->hide();
  } else {
    show("Main Camera/shou3_2");
    show("TS/SHou_TS_ShuiPing");
  }
  // Written out in full, since the hint may have left kWashUsedFlask by now and flaskModel() would
  // give XX_GKPP.
  turnOff<MeshRenderer>("XX_GKPP2/Rectangle473");
  turnOff<YM>("XX_GKPP2/Rectangle473");
  hide("WEXOCamera2/Camera2");
}

void Camera2_2::update() {
  const std::string pressed = pressedName();
  // BK is false while ieDHDHDH() runs, so further clicks on the tap do not start it a second time.
  if (pressed == "shuiNo_Gao" && BK) {
    show("ShuiCao/Particle System_water");
    hide("WEXOCamera2/Camera2");
    startRoutine(ieDHDHDH());
  }
  // The value before the increment decides: 0 squeezes, 1 stops, and stopSqueezing() sets the
  // count back to 0.
  if (pressed == "Cylinder001") dianji_Shui++ == 0 ? squeeze() : stopSqueezing();
}

void Camera2_2::squeeze() {
  animator("XXX_YYG2468").setBool("Yes", true);
  animator("XXX_YYG2468").play("Take 001");
  animator("GKP (2)").play("GKP_SP2");
  // The same 1.5 s that GKP_YM_SJ() waits, so the jet and the falling level begin together.
  callLater(1.5f, [this] { show("XXX_YYG2468/Particle System_water_X (1)"); });
  show("Canvas/TSKT/CSPDJ");
  hide("Canvas/TSKT/CSPDJ1");
  startRoutine(GKP_YM_SJ());
}

void Camera2_2::stopSqueezing() {
  turnOn<Animator>("XXX_YYG2468/GKP (2)");
  hideIn("XXX_YYG2468", {"GKP_YM_SJ2", "Particle System_water_X (1)"});
  animator("XXX_YYG2468").setBool("Yes", false);
  holdFirstPose("XXX_YYG2468", "XXX_YYG_pingzi");
  startRoutine(SPSGKP2());
  dianji_Shui = 0;
  hide("Canvas/TSKT/CSPDJ");
}

Routine Camera2_2::GKP_YM_SJ() {
  co_await seconds(1.5f);
  for (int i = 0; i < 100; ++i) {
    floattttt_GKP -= 0.09f;
    if (!present("GKP_YM_SJ2")) co_return;
    setLevel("XXX_YYG2468/GKP_YM_SJ2", floattttt_GKP);
    co_await seconds(0.09f);
  }
}

Routine Camera2_2::SPSGKP2() {
  controller().BOOLZongKaiGuan = false;
  co_await seconds(0.5f);
  hide("XXX_YYG2468/Cylinder001");
  co_await seconds(1);
  hide("XXX_YYG2468/GKP (2)/YMP__GKP123");
  show("XXX_YYG2468/Particle System_water_Dao2 (1)");
  co_await seconds(0.5f);
  turnOff<Animator>("XXX_YYG2468/GKP (2)");
  hide("Kong/XXX_YYG2468");
  hide("WEXOCamera2/Camera2_2");
  show("Main Camera/shou3_2");
  turnOn<MeshRenderer>("GKP");
  controller().BOOLZongKaiGuan = true;
  show("TS/SHou_TS_ZhuoMian");
  hide("Canvas/TSKT/CSPDJ");  // A third click shows it again, and it would lie over every later hint.
  // newSX::clickWashBottle() set the hint to kNone when the rinsing began; the next step is given
  // only now that it is over.
  advance(kNone, kPutDownWashedFlask);
  hide("Main Camera/shou3_2_2");
}

Routine Camera2_2::ieDHDHDH() {
  BK = false;
  co_await seconds(2);
  hide("Kong/XXX_YYG11111");
  co_await emptyPipette("Kong");
  hide("WEXOCamera2/Camera2_2");
  controller().BOOLZongKaiGuan = true;
  showIn("Main Camera", {"shou3_2_2", "XXX_YYG_2"});
  hide("ShuiCao/Particle System_water");
  BK = true;
}

}  // namespace waterlab::alkalinity
