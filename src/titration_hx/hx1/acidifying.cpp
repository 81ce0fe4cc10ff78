/*
 * Adds acid to the fixed sample and inverts the bottle until the precipitate has dissolved. The
 * graduated pipette is first filled with a rinse portion, which is poured off at the sink, and
 * then with the dose; both go through drawAcid. Clicking the bottle delivers the dose, and
 * clicking its stopper afterwards starts the inversion. The routines set the next hint when the
 * visible motion is far enough along.
 */
#include "titration_hx/hx1/hints.h"
#include "titration_hx/hx1/hx2_camera.h"

namespace waterlab::hx {
namespace {

constexpr char kBottle[] = "ZM/RYP_Zhuan";
constexpr char kStopper[] = "ZM/RYP_Zhuan/RYP_Zhuan_G";
constexpr char kHand[] = "LiuSuan/XLG_LiuSuan/Shou_Guan_ST_LiuSuan";
constexpr char kBulb[] = "LiuSuan/XLG_LiuSuan/XSQ_Dian_LiuSuan";
constexpr char kDose[] = "LiuSuan/XLG_LiuSuan/XSQ_LiuSuan_YM2";

}  // namespace

void HX2Camera::clickAcidStopper() {
  at(hint::kOpenAcid, [&] {
    hide("XLG_F");
    enable<Animator>(clicked());
    run(LiuSuan_G_ie2());
    aim({.target = find("cscscsc")});
  });
}

Routine HX2Camera::LiuSuan_G_ie2() {
  aim({.distance = 6.4f, .pitch = 29});
  co_await seconds(1);
  show("LiuSuan/XLG_LiuSuan2");
  setHint(hint::kDrawAcidRinse);
}

// The pipette's path is taken by value, so that the routine still owns it after its waits. The
// hint that follows is the caller's choice: pouring off for the rinse portion, adding for the
// dose.
Routine HX2Camera::drawAcid(std::string pipette, hint::Hint next) {
  show(pipette + "/XSQ_LiuSuan_YM2");
  co_await levelLoop({XLG_LiuSuan_float, -0.6f, pipette + "/XSQ_LiuSuan_YM2"}, 80, 0.009f);
  enable<Animator>(pipette + "/Shou_Guan_ST_LiuSuan");
  aim({.target = find("XLG_LiuShuan_Guan_V3"), .distance = 2, .heading = 0, .pitch = 0});
  setHint(next);
}

void HX2Camera::clickAcidRinseBulb() {
  branch([&] {
    enable<Animator>(clicked());
    run(XSQ_Dian_LiuSuan_ie22());
  });
}

Routine HX2Camera::XSQ_Dian_LiuSuan_ie22() {
  co_await seconds(1.5f);
  co_await drawAcid("LiuSuan/XLG_LiuSuan2", hint::kPourOffAcid);
  show("LiuSuan/XLG_LiuSuan2/XSQ_LiuSuan_YM");
  co_await seconds(0.5f);
  hide("LiuSuan/XLG_LiuSuan2/XSQ_Dian_LiuSuan_XLG_LiuSuan2");
}

void HX2Camera::clickAcidBulb() {
  branch([&] {
    enable<Animator>(clicked());
    run(XSQ_Dian_LiuSuan_ie());
    aim({.target = find("XLG_LiuShuan_Guan_V3"), .distance = 4.3f});
  });
}

Routine HX2Camera::XSQ_Dian_LiuSuan_ie() {
  co_await seconds(1.5f);
  // The rinse portion was drawn with this same level, so the dose has to start it from 0 again.
  XLG_LiuSuan_float = 0;
  co_await drawAcid("LiuSuan/XLG_LiuSuan", hint::kAddAcid);
  co_await seconds(0.5f);
  hide(kHand);
  show("LiuSuan/SZ_TaiQi");
  co_await seconds(0.5f);
  hide(kBulb);
}

void HX2Camera::clickFixedBottle() {
  aim({.target = clicked()});
  // Serves the student who washed the transfer pipette at the tap before using it, and who now
  // dips it here.
  at(hint::kDipWashedPipette, [&] { run(HYG_RYP_XSQ_ie()); });
  const Node* pipette = tryFind("XLG_LiuSuan");
  if (pipette && !pipette->get<Animator>().enabled()) addAcid();  // It is switched on to deliver, once.
}

void HX2Camera::addAcid() {
  // Brings back the hand that XSQ_Dian_LiuSuan_ie hid after the draw, and hides the SZ_TaiQi it
  // showed instead.
  show(kHand);
  hide("LiuSuan/SZ_TaiQi");
  hide("LiuSuan/XLG_LiuSuan/XSQ_LiuSuan_YM");
  show(kDose);
  enable<Animator>(kStopper);
  // Also marks the dose as given: clickFixedBottle comes here only while this animator is off.
  enable<Animator>("LiuSuan/XLG_LiuSuan");
  hide(kBulb);
  run(XLG_LiuSuan_ie());
  aim({.distance = 8, .heading = 0.4f, .pitch = 32});
}

Routine HX2Camera::XLG_LiuSuan_ie() {
  co_await seconds(2);
  setBool(kHand, "yes", true);
  co_await levelLoop({XLG_LiuSuan_ie_float, 0.3f, kDose}, 40, 0.05f);
  // Pure water has to be clickable again for the rinse that follows the wash at the tap.
  enable<BoxCollider>("JiShui");
  setHint(hint::kWashAcidPipette);
}

void HX2Camera::clickFixedStopper() {
  branch([&] {
    setBool(kStopper, "yes", true);
    run(RYP_Zhuan_G_ie(clicked()));
  });
}

// The stopper is handed over as a parameter because clicked() may name another object once the
// routine has waited.
Routine HX2Camera::RYP_Zhuan_G_ie(Ref<Node> stopper) {
  co_await seconds(0.5f);
  // "no" and "yes" are kept opposite to each other. They are switched one way here and back half a
  // second later, when the solution also takes on its brown colour.
  setBool(kBottle, "no", true);
  setBool(kBottle, "yes", false);
  disable<BoxCollider>(stopper);
  aim({.target = find("ZM"), .distance = 7, .heading = 1, .pitch = 24});
  co_await seconds(0.5f);
  setBool(kBottle, "no", false);
  setBool(kBottle, "yes", true);
  setColor("ZM/RYP_Zhuan/YM2 (2)", {0.2f, 0.1f, 0, 0.4f});
  co_await seconds(2);
  setHint(hint::kTakeTransferPipette);
}

}  // namespace waterlab::hx
