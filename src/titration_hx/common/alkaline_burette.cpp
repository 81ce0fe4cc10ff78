/*
 * Plays the washing, rinsing, filling and reading of the burette by swapping ready-made models
 * between bench, sink and pouring view, with timed waits in between. The routines depend on what
 * the one before left visible: squirtIntoBurette leaves the burette at the sink, and
 * drainPureWater puts it back on the bench. pourRinsePortion leaves its pouring model for the
 * caller to hide.
 */
#include "engine/application.h"
#include "titration_hx/common/controller.h"

namespace waterlab::hx {
namespace {

constexpr char kBurette[] = "DDG/SuanDDG_F";
constexpr char kAtSink[] = "ShuiGuanTaoCan/SuanDDG_F_ShuiGuanTaoCan";
constexpr char kUnderWashBottle[] = "ShuiGuanTaoCan/ShuiPing_SSDDG";
constexpr char kPouringView[] = "SC/LDLSN_SSDDG/LDLSN_SSDDG_v3";

}  // namespace

Routine Controller::drainBurette(float rest) {
  co_await seconds(1);
  show("SC/daoshui4");
  co_await seconds(0.3f);
  hide("SC/daoshui4");
  co_await seconds(rest);
}

// Does not show the burette at the sink itself, so that has to be done before. The bench burette
// is back after 2 + 1 + 0.3 + 1 = 4.3 s.
Routine Controller::washBuretteUnderTap() {
  co_await seconds(2);
  hide("ShuiGuanTaoCan/Gao_LiuShui2");
  enable<Animator>(kAtSink);
  co_await drainBurette(1);
  disable<Animator>(kBurette);
  show(kBurette);
  hide(kAtSink);
  setHint(hint::kRinseAlkalineBurette);
}

void Controller::showBuretteRinse() {
  // clicked() is what the last press hit, so it is used at once, before another press can replace
  // it.
  disable<BoxCollider>(clicked());
  hide(clicked());
  hide(kBurette);
  show(kUnderWashBottle);
  aim({.target = find("ShuiPing_SSDDG_v3"), .heading = -90});
}

Routine Controller::squirtIntoBurette() {
  co_await seconds(3);
  hide(kUnderWashBottle);
  show(kAtSink);
  get<Animator>(kAtSink).play("SuanDDG_F_ShuiGuanTaoCan");
}

Routine Controller::drainPureWater() {
  co_await drainBurette(1);
  show(Wexo_JiShui);
  show(kBurette);
  hide(kAtSink);
  aim({.target = find("DDG/SuanDDG_F/SuanDDG_F_V3_2"), .heading = 0});
}

Routine Controller::pourThiosulfate() {
  co_await seconds(2);
  show("SC/daoshui5");
  co_await seconds(0.5f);
  hide("SC/daoshui5");
}

Routine Controller::pourRinsePortion() {
  hide(kBurette);
  aim({.target = find(kPouringView), .heading = -90});
  show("SC/LDLSN_SSDDG2");
  co_await pourThiosulfate();
}

Routine Controller::fillBurette(float rest) {
  hide("LDLSN_F");
  hide(kBurette);
  show("SC/LDLSN_SSDDG");
  aim({.target = find(kPouringView), .heading = -90});
  co_await pourThiosulfate();
  co_await seconds(rest);
  hide("SC/LDLSN_SSDDG");
  show(kBurette);
  disable<Animator>(kBurette);
  setHint(hint::kReadFilledBurette);
  show(Wexo_LDLSN_F);
  show("DDG/SuanDDG_F/Line16/DDGJSYM");
}

void Controller::viewStartReading() {
  aim({.target = find("DDG/SuanDDG_F/SuanDDG_F_V3_2"), .distance = 2, .heading = 0, .pitch = 0});
  setHint(hint::kClampFilledBurette);
}

void Controller::showFinalReading(const std::string& burette, int image) {
  for (int i = 2; i <= 5; ++i) find(burette + "/Line16/DDGJSYM" + std::to_string(i)).setActive(i == image);
}

int Controller::drawFinalReading(const std::string& burette) {
  constexpr int kImages[] = {5, 3, 2, 4};
  // Index 0 gives image 5. The array ends at index 3, so randomInt has to leave out its upper
  // bound.
  const int image = kImages[app().randomInt(0, 4)];
  showFinalReading(burette, image);
  return image;
}

}  // namespace waterlab::hx
