/*
 * Lets a gloved user (DaiShouTao) drag the stopcock, swaps the flask models under the burette when
 * one is clicked, and opens the reading view, moving the hint on when it stands at a reading step.
 */
#include "alkalinity/stopcock.h"

#include "alkalinity/controller.h"

namespace waterlab::alkalinity {

using namespace hint;

void ZD_DDG::update() {
  if (!node().get<newSX>().DaiShouTao) return;
  press(pressedName());
  // Tested after the press, so a press and release within one frame leave no drag behind.
  if (input().primary().up) Yes = false;
  if (Yes) {
    if (!hintIs(kStartLastTitration)) hide("GKP_DDGJia/GKP_24");
    find("Zhuan_DDG").rotate(10 * input().mouseY(), kRight);
  }
  if (!present("DDG_ShouDong")) return;
  const float y = find("Zhuan_DDG").rotation().y;
  // With DDG_ShouDong present it drips at a y of 0.95 or 0.3, but not at 0.6.
  find("didingguan_Wai_F/shudi__DDG").setActive(y > 0.9f || y < 0.4f);
}

void ZD_DDG::press(const std::string& name) {
  if (name == "Zhuan_DDG") Yes = true;
  if (name == "GKP_23") {
    Yes = false;
    hide("GKP_DDGJia/GKP_23");
    show("GKP_DDGJia/GKP_24");
  }
  if (name == "didingguan_Wai" && present("GKP_23")) {
    openReadingView();
    advance(kReadLastEndPoint, kLeaveLastReading);
    advance(kWatchMeniscus, kLeaveMeniscus);
  }
}

}  // namespace waterlab::alkalinity
