/*
 * Turns clicks on the burette, its clamp, its stand and the acid into the steps that take the
 * burette down, rinse it, fill it and prepare its reading. The hint text chooses the step, while
 * NewMingZi, HCI_Int and TBName remember how far the burette and the acid have come. Taking the
 * burette off needs a hand on it, then an opened clamp, then another click on the burette. The
 * rinse is a chain of routines that sets TBName near its end, which turns a later click on the
 * acid into the fill.
 */
#include "alkalinity/controller.h"

namespace waterlab::alkalinity {

using namespace hint;

void newSX::clickBurette() {
  if (hintIs(kTakePipette)) return;
  advance(kReadLastEndPoint, kLeaveLastReading);
  if (advance(kReadFirstEndPoint, kLeaveFirstReading)) {
    turnOn<MeshCollider>("GKP_28");
    // This has to come before the reading camera is shown, because openClamp returns at once while
    // Camera__DDG is present.
    takeDownToRead();
    show("WEXOCamera2/Camera__DDG");
    show("didingguan_Wai_F/DDG_Camera");
  }
  if (advance(kWatchMeniscus, kLeaveMeniscus)) OONNEE();
  if (advance(kTakeBurette, kCarryBuretteToSink)) turnOff<BoxCollider>("JiaZi");
  if (advance(kHoldBurette, kOpenClamp)) show("TS/SHou_TS_DDGJiaZi");
  holdBurette();
  // Tested after the advance at the top, so the very click that reaches this hint also swaps the
  // meniscus.
  if (hintIs(kLeaveLastReading)) showSecondMeniscus();
}

// One hand steadies the burette; if the other has opened the clamp, the burette comes off.
void newSX::holdBurette() {
  hideIfPresent("SHou_TS_DDG");
  hideIfPresent("shou3_2");
  moveRigTo(rigAt::kStand);
  // clickClamp opens the clamp only if this name is set, so the burette must be steadied before it
  // can be released.
  NewMingZi = "didingguan_Wai";
  if (!present("DDG_ShouDong")) show("DDG/XXX_YYG2_Shou256");
  if (!hideIfPresent("XXX_YYG2_Shou256_ZS")) return;
  drawClampedBurette(false);
  hide("DDG/XXX_YYG2_Shou256");
  // For the first reading the clamped burette disappears but none is put in the hand. When
  // clickBurette starts that reading, it has already moved the hint to kLeaveFirstReading.
  if (hintIs(kReadFirstEndPoint) || hintIs(kLeaveFirstReading)) return;
  showIn("DDG_ZH", {"XXX_YYG2_Shou256123", "didingguan123"});
  // As a child of the rig the burette travels with it, and the acid routines rely on the resulting
  // path WEXOCamera/DDG_ZH.
  find("DDG_ZH").setParent(find("WEXOCamera"));
  hide("TS/SHou_TS_DDGJiaZi");
  show("TS/SHou_TS_ShuiNiuGao");
}

void newSX::pointAtBurette() const {
  if (hideIfPresent("SHou_TS_DDGJiaZi")) show("TS/SHou_TS_DDG");
}

void newSX::openClamp() {
  if (present("Camera__DDG")) return;
  hideIfPresent("shou3_2_2");
  show("DDG/XXX_YYG2_Shou256_ZS");
  for (const char* part : {"JiaZi", "XXX_YYG2_Shou256_ZS"}) animator(part).setBool("Yes", true);
}

void newSX::takeDownToRead() {
  show("DDG/XXX_YYG2_Shou256");
  pointAtBurette();
  openClamp();
  moveRigTo(rigAt::kStand);
}

void newSX::clickClamp() {
  advance(kOpenClamp, kTakeBurette);
  pointAtBurette();
  if (NewMingZi == "didingguan_Wai") openClamp();
  moveRigTo(rigAt::kStand);
}

void newSX::clickStand() {
  if (hideIfPresent("SHou_TS_DDGJia")) {
    show("TS/SHou_TS_YYG");
    show("Canvas/TSKT/HY");
  }
  moveRigTo(rigAt::kStand);
  // It could not be taken down again for the acid.
  if (!hintIs(kOpenAcid) && !hintIs(kAddAcid)) putBuretteBack();
}

// Three clicks: the bottle is opened, the burette is rinsed, the burette is filled.
void newSX::clickAcid() {
  if (!hintIs(kOpenAcid) && !hintIs(kAddAcid)) return;
  // TBName gets this value in the last stage of the rinse, so until then clicks take the other
  // branch.
  if (TBName == "didingguan_Wai_TBB") {
    show("WEXOCamera2/Camera22222");
    hide("didingguan123");
    show("DDG/HCI_DDG");
    hide("WEXOCamera/DDG_ZH");
    hide("TS/SHou_TS_HCI");
    startRoutine(Liang2());
  } else if (Node* burette = tryFind("didingguan123")) {
    moveRigTo(rigAt::kAcid);
    if (advance(kOpenAcid, kAddAcid)) hide("TS/SHou_TS_HCI");
    // exchange returns the old value: 0 on the first click, which opens the acid, and 1 from then
    // on, which leads to the rinse.
    if (std::exchange(HCI_Int, 1) < 1)
      startRoutine(Liang_Liang225());
    else if (!scene().routines().running(*this, &TBName))  // A second rinse would close the view of the fill.
      startRoutine(Liang_Liang(*burette), &TBName);
  }
}

Routine newSX::Liang_Liang225() {
  show("WEXOCamera2/SNYS");
  co_await seconds(1.1f);
  show("WEXOCamera2/SNYS/Line33");
  hide("A_T/HCI/Nacl_n");
  co_await seconds(1.9f);
  hide("WEXOCamera2/SNYS/Cube_005");
}

Routine newSX::Liang_Liang(Node& burette) {
  co_await seconds(0.5f);
  hide("WEXOCamera2/SNYS");
  show("HCI/YSG");
  co_await Liang_m(burette);
}

// Left clicks are locked for the 4 s of pouring alone. The whole rinse lasts about 11.7 s (0.5 + 4
// + 2 + 4 + 1.18), so during the later stages it is the running check in clickAcid that keeps a
// second one out.
Routine newSX::Liang_m(Node& burette) {
  hideIfPresent("didingguan123");
  hide("WEXOCamera/DDG_ZH");
  show("WEXOCamera2/Camera22222");
  show("DDG/HCI_DDG");
  BOOLZongKaiGuan = false;
  co_await seconds(4);
  // The caller passed the node itself, so it can be shown again without another lookup by name.
  burette.show();
  hide("DDG/HCI_DDG");
  BOOLZongKaiGuan = true;
  co_await DDGie22();
}

Routine newSX::DDGie22() {
  SXSSG__One->show();
  co_await seconds(2);
  SXSSG__One->hide();
  hideBuretteAtTap();
  setBuretteDraining(true);
  co_await seconds(4);
  setBuretteDraining(false);
  co_await DDGie223344();
}

Routine newSX::DDGie223344() {
  co_await rollBurette(1);
  show("TS/SHou_TS_HCI");
  hide("WEXOCamera2/Camera22222");
  show("WEXOCamera/DDG_ZH");
  TBName = "didingguan_Wai_TBB";
  show("A_T/HCI");
}

Routine newSX::Liang2() {
  BOOLZongKaiGuan = false;
  co_await seconds(5);
  hide("DDG/HCI_DDG");
  BOOLZongKaiGuan = true;
  // The fill ends with the view of Camera22222 still open, whereas the rinse closes it.
  advance(kAddAcid, kApproachBurette);
  show("didingguan_Wai_F2_FJ/didingguan_Wai_F2");
  show("A_T/HCI");
  show("TS/SHou_TS_HCI");
}

void newSX::clickAcidCap() {
  advance(kCapAcid, kTakePhenolphthalein);
  hide("TS/SHou_TS_HCI_Gai");
  startRoutine(GaiGaiZi());
}

Routine newSX::GaiGaiZi() {
  hide("A_T/HCI/YSG");
  show("WEXOCamera2/SNYS_SS");
  co_await seconds(1.2f);
  hide("WEXOCamera2/SNYS_SS");
  show("HCI/Nacl_n");
}

}  // namespace waterlab::alkalinity
