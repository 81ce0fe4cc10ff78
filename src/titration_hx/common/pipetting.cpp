#include "titration_hx/common/controller.h"

namespace waterlab::hx {
namespace {

constexpr char kHandHolder[] = "/XLG_LSM_Guan22 (1)";
constexpr char kHandSkin[] = "/male_hand_high_l";
constexpr char kLiftedFinger[] = "/SZ_TaiQi";
constexpr char kLiquid[] = "/XinHYG_YMA";

}  // namespace

std::string Controller::handOf(const std::string& assembly) {
  return assembly + kHandHolder + "/Shou_Guan_ST22";
}

Routine Controller::washPipetteUnderTap() {
  disable<Animator>(Wexo_HYG);
  hide(Wexo_HYG);
  co_await showTapWash();
  show(Wexo_HYG);
}

// Fills the pipette at the high tap, rolls it and lets it run out; then asks for the bench again.
Routine Controller::showTapWash() {
  show("SC/HYG_Xi2");
  aim({.target = find("SC/HYG_Xi2"), .distance = 5, .heading = -90, .pitch = 17});
  show("ShuiGuanTaoCan/Gao_LiuShui");
  co_await seconds(2);
  hide("ShuiGuanTaoCan/Gao_LiuShui");
  enable<Animator>("SC/HYG_Xi2");
  co_await seconds(2);
  disable<Animator>("SC/HYG_Xi2");
  show("SC/daoshui1");
  co_await seconds(0.3f);
  hide("SC/daoshui1");
  enable<Animator>("SC/HYG_Xi2");
  co_await seconds(2);
  disable<Animator>("SC/HYG_Xi2");
  aim({.target = find("ZM/ZM_V3"), .distance = 11, .heading = 0, .pitch = 0});
  hide("SC/HYG_Xi2");
}

// Puts the pure-water rinse at the sink in the place of the pipette.
void Controller::showPipetteRinse() {
  show("SC/HYGShuiPingXi_F");
  aim({.target = find("SC/SC_V3"), .pitch = 15});
  disable<Animator>("jiazione/HYG");
  hide("jiazione/HYG");
}

// The bulb draws the liquid above the mark, and the finger takes its place.
Routine Controller::fillPipette(std::string assembly, float& level) {
  co_await seconds(1);
  co_await levelLoop({level, -0.01f, assembly + kLiquid}, 111, 0.005f);
  enable<Animator>(handOf(assembly));
}

Routine Controller::drawIntoPipette(std::string assembly, float& level) {
  co_await fillPipette(assembly, level);
  co_await seconds(1);
}

// The finger lifts a little until the liquid has sunk to the mark.
Routine Controller::setToMark(std::string assembly, std::string bulb, float step, float tick) {
  const std::string hand = handOf(assembly);
  hide(assembly + '/' + bulb);
  show(assembly + kLiftedFinger);
  disable<Animator>(hand);
  hide(hand);
  disable<MeshRenderer>(hand + kHandSkin);
  hide(assembly + kHandHolder);
  co_await levelLoop({XSQ_HYG_RYP_Zhuan_ie_float2, step, assembly + kLiquid}, 10, tick);
}

Routine Controller::runOutIntoFlask(std::string assembly, int steps) {
  enable<MeshRenderer>(handOf(assembly) + kHandSkin);
  show("GKP/对象001");
  co_await levelLoop({GKP1_ie_float, 0.01f, assembly + kLiquid}, {GKP_001_float, -0.005f, "GKP/对象001"},
                     steps, 0.01f);
}

// Frees the tap for washing the pipette, and stoppers the sample bottle.
void Controller::finishDelivery(hint::Hint next) {
  enable<BoxCollider>("ShuiGuanTaoCan/shuiNo_Gao");
  setHint(next);
  setBool("ZM/RYP_Zhuan/RYP_Zhuan_G", "yes", true);
  setBool("ZM/RYP_Zhuan/RYP_Zhuan_G", "no", false);
}

}  // namespace waterlab::hx
