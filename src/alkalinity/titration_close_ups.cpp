/*
 * Runs the close-ups of the burette and the stove. The burette is drained and rolled at the tap,
 * later approached for filling, and a right click then takes it back to the stand; these are timed
 * routines of Camera22222_Stricp, started from its update(). Camera_DCL waits for the stove switch
 * and starts the boiling, and Camera__DDG keeps the meniscus right for the last reading. The hint
 * links the routines, since one leaves it at the step for which the next one waits.
 */
#include "alkalinity/close_ups.h"
#include "alkalinity/controller.h"
#include "alkalinity/effects.h"
#include "engine/graphics/camera.h"

namespace waterlab::alkalinity {

using namespace hint;

void Camera22222_Stricp::update() {
  if (input().secondary().down && hintIs(kLeaveFilledBurette)) startRoutine(Liang_m2());
  const std::string pressed = pressedName();
  if (pressed == "didingguan_Wai2") startRoutine(TuiJIn());
  if (pressed == "shuiNo_Gao") {
    turnOff<BoxCollider>("shuiNo_Gao");
    advance(kWashBurette, kWashing);
    show("ShuiCao/Particle System_water");
    // The exchange lets the washing start once; later clicks find yiyi false until something sets
    // it again.
    if (std::exchange(yiyi, false)) startRoutine(DDGie22());
  }
}

Routine Camera22222_Stricp::DDGie22() {
  hideBuretteAtTap();
  hide("Particle System_water");
  setBuretteDraining(true);
  co_await seconds(4);
  setBuretteDraining(false);
  co_await DDGie223344();
}

Routine Camera22222_Stricp::DDGie223344() {
  co_await rollBurette(1);
  show("XXDDGWX_F/XXDDGWX");
  co_await seconds(3);
  hide("XXDDGWX_F/XXDDGWX");
  co_await rollBurette(2);
  hide("Camera22222");
  showIn("DDG_ZH", {"XXX_YYG2_Shou256123", "didingguan123"});
  const bool needsAcid = controller().Zhongjie;
  // The hint is tested before the next line overwrites it.
  if (needsAcid && !hintIs(kCarryBuretteToSink)) show("TS/SHou_TS_HCI");
  setHint(needsAcid ? kOpenAcid : kReturnBurette);
}

Routine Camera22222_Stricp::TuiJIn() {
  show("WEXOCamera2/Camera_DDG_SC");
  show("didingguan_Wai_F2_FJ/AYM (1)");
  hide("TS/SHou_TS_HCI");
  for (int i = 0; i < 5; ++i) {
    // Five steps of 0.2 bring the camera 1 unit nearer in about a quarter of a second.
    translate(find("Camera_DDG_SC"), {0, 0, 0.2f});
    co_await seconds(0.05f);
  }
  // update() accepts the right click only at kLeaveFilledBurette, so from kApproachBurette the
  // view cannot be left before the approach is over.
  advance(kApproachBurette, kLeaveFilledBurette);
}

Routine Camera22222_Stricp::Liang_m2() {
  co_await seconds(0.1f);
  didingguan123->show();
  hide("WEXOCamera2/Camera_DDG_SC");
  hideIn("didingguan_Wai_F2_FJ", {"didingguan_Wai_F2", "AYM (1)"});
  show("WEXOCamera/DDG_ZH");
  advance(kLeaveFilledBurette, kBuretteToStand);
  // This order is meant to run through: a hint at kLeaveFilledBurette passes kBuretteToStand and
  // reaches kCapAcid within the same call.
  if (advance(kBuretteToStand, kCapAcid)) show("TS/SHou_TS_HCI_Gai");
  hide("TS/SHou_TS_DDGJia");
  if (!hintIs(kCapAcid)) show("TS/SHou_TS_YYG");
  show("Canvas/TSKT/HY");
  moveRigTo(rigAt::kStand);
  putBuretteBack();
  turnOff<Camera>("WEXOCamera2/Camera22222");  // Hiding the view would end this routine.

  showIn("DDG_Hui", {"DDG_Hui2", "DDG_HUIQu"});
  animator("JiaZi").speed = 1;
  // play() would start the clip over, so it is called only if another state is current.
  if (animator("JiaZi").state() != "jiazi2") animator("JiaZi").play("jiazi2");
  hide("HCI/Nacl_n");
  co_await seconds(1.5f);
  holdFirstPose("JiaZi", "jiazi2");
  show("DDG_Hui/DDG_HUIQu2");
  hide("DDG_Hui/DDG_HUIQu");
  co_await seconds(1);
  hideIn("DDG_Hui", {"DDG_HUIQu2", "DDG_Hui2"});
  turnOn<BoxCollider>("HCI/YSG");
  // Comes last, when no wait is left that the hiding could cut short.
  hide("WEXOCamera2/Camera22222");
}

void Camera_DCL::update() {
  const std::string pressed = pressedName();
  if (pressed == "Box48") node().hide();
  if (pressed != "KG") return;
  hide("DCL2/SHou_TS_DCL2");
  show("DCL2/GKP_DCL/Plane_JRZ");
  if (present("GKP")) {
    turnOff<MeshRenderer>("GKP");
    turnOff<MeshRenderer>("GKP/YMP__GKP");
  }
  node().hide();
  if (advance(kSwitchStoveOn, kSwitchStoveOff)) show("DCL2/SHou_TS_DCL3");
  // An enabled GKP_DCL means the boiling was started before; then only the Yan node is hidden, and
  // neither component is turned on again.
  if (find("GKP_DCL").get<GKP_DCL>().enabled()) {
    hide("DCL2/Yan");
  } else {
    turnOn<GKP_DCL>("GKP_DCL");
    turnOn<cube>("DCL2");
  }
  moveRigTo(rigAt::kStove);
}

void Camera__DDG::start() { advance(kReadFirstEndPoint, kLeaveFirstReading); }

void Camera__DDG::update() {
  if (hintIs(kReadLastEndPoint) || hintIs(kLeaveLastReading)) showSecondMeniscus();
}

}  // namespace waterlab::alkalinity
