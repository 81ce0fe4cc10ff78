/*
 * Prepares the blank: two portions of pure water, alkali and permanganate go into the flask, which
 * is then heated and put under the burette. The click handlers first ask which object was hit and
 * then which hint is current, since one pipette can serve more than one step. Their routines move
 * the liquid with levelLoop, often lowering the pipette and filling the flask in the same loop,
 * and finish by setting the hint for the next click. The level counters are members, so they keep
 * their values between routines.
 */
#include "titration_hx/hx33/hints.h"
#include "titration_hx/hx33/hx3.h"

namespace waterlab::hx {
namespace {

constexpr char kWaterPipette[] = "ZM/HYG_RYP_Zhuan6";
constexpr char kAlkaliPipette[] = "QXHN_F/XLG_QXHN_F222";
constexpr char kDeliveringHand[] = "ZM/HYG_GMSJ66/XLG_LiuSuanp/Shou_Guan_ST_LiuSuan";
constexpr char kSolution[] = "ZXP/对象001";

}  // namespace

void HX3::clickBlankPipettes() {
  if (hit("HYG_DGL")) {
    at(hint::kTakeBlankPipette, [&] {
      setHint(hint::kFetchingPureWater);
      run(HYG_RYP_Zhuan6_ie());
    });
    // The same pipette is used again for permanganate. The block above has changed the hint by the
    // time this is tested, so one click cannot start both.
    at(hint::kDrawBlankPermanganate, [&] { run(XSQ_GMSJ_ie66()); });
  } else if (hit("XSQ_HYG_RYP_Zhuan6")) {
    at(hint::kDrawPureWater, [&] {
      enable<Animator>(clicked());
      run(XSQ_HYG_RYP_Zhuan6_H_SX_ie());
      disable<BoxCollider>(clicked());
    });
  } else if (hit("XLG_F_Hui")) {
    at(hint::kTakeBlankAlkali, [&] {
      hide(clicked());
      show("ZM/XLG_F_QYHN22");
      enable<Animator>("QXHN_F/QXHN_G");
      setBool("QXHN_F/QXHN_G", "yes", false);
      run(XLG_QXHN_F222_ie());
    });
  } else if (hit("XSQ_QXHN_F222")) {
    branch([&] {
      run(XSQ_QXHN_F222_ie());
      enable<Animator>(clicked());
    });
  }
}

void HX3::clickBlankFlask() {
  if (!hit("ZXP")) return;
  at(hint::kDeliverBlankPermanganate, [&] {
    show("ZM/HYG_GMSJ66");
    // The hand is frozen as soon as the pipette appears; HYG_GMSJ66_ie lets it move after 1.5 s,
    // shortly before the liquid runs.
    get<Animator>(kDeliveringHand).speed = 0;
    hide("ZM/HYG_GMSJ");
    run(HYG_GMSJ66_ie());
  });
}

Routine HX3::HYG_RYP_Zhuan6_ie() {
  hide("jiazione/HYG_DGL");
  show("jiazione/HYG_Xin");
  aim({.target = find(kWaterPipette)});
  co_await seconds(2);
  show(kWaterPipette);
  hide("jiazione/HYG_Xin");
  setHint(hint::kDrawPureWater);
}

Routine HX3::XSQ_HYG_RYP_Zhuan6_H_SX_ie() {
  constexpr char kBulb[] = "ZM/HYG_RYP_Zhuan6/XSQ_HYG_RYP_Zhuan6";
  constexpr char kHand[] = "ZM/HYG_RYP_Zhuan6/XLG_LiuSuan/Shou_Guan_ST_LiuSuan";
  constexpr char kInPipette[] = "ZM/HYG_RYP_Zhuan6/XinHYG_YMA", kInFlask[] = "ZXP/GKPYMYM";
  // The references are short names for members, so the levels reached here remain after the
  // routine has ended.
  float &pipette = XSQ_HYG_RYP_Zhuan6_H_SX_ie_shu, &flask = XSQ_HYG_RYP_Zhuan6_H_SX_ie_shu_ZXP;

  setHint(hint::kFirstWaterPortion);
  co_await seconds(1);
  // Here 51 steps of -0.02 change the pipette level by -1.02 in about 0.51 s.
  co_await levelLoop({pipette, -0.02f, kInPipette}, 51, 0.01f);
  enable<Animator>(kHand);
  co_await seconds(1);
  hide(kBulb);
  enable<Animator>(kWaterPipette);
  co_await seconds(2);
  show(kInFlask);
  setBool(kHand, "yes", true);
  co_await seconds(0.5f);
  // Both levels move in one loop, so the pipette empties while the flask fills: +1.02 for the
  // pipette and 51 times -0.005, or -0.255, for the flask.
  co_await levelLoop({pipette, 0.02f, kInPipette}, {flask, -0.005f, kInFlask}, 51, 0.01f);
  co_await seconds(0.2f);

  setHint(hint::kSecondWaterPortion);
  // The second portion starts from a fixed level: drawing takes it from 0.49 to -0.53, and
  // delivering brings it back to 0.49.
  pipette = 0.49f;
  setBool(kWaterPipette, "yes", true);
  co_await seconds(2);
  show(kBulb);
  co_await seconds(1);
  co_await levelLoop({pipette, -0.02f, kInPipette}, 51, 0.01f);
  setBool(kHand, "yes", false);
  co_await seconds(1);
  hide(kBulb);
  setBool(kWaterPipette, "yes", false);
  co_await seconds(2);
  setBool(kHand, "yes", true);
  co_await seconds(0.5f);
  // The flask level changes by only -0.102 this time, which makes -0.357 for both portions
  // together.
  co_await levelLoop({pipette, 0.02f, kInPipette}, {flask, -0.002f, kInFlask}, 51, 0.01f);

  setHint(hint::kWashAfterWater);
  show("ZM/GKP_DDG_HX4");
  hide("GKP_DDG_HX3");
}

Routine HX3::BLQ_ie22() {
  co_await seconds(1.5f);
  // Counts 1 and 2 only hide the burner display and stop here. From the third call on the routine
  // continues and brings the flask back for the alkali.
  if (++BLQ_ie22_float < 3) co_return hide("ZM/BLQH/BLQ4_D");
  setHint(hint::kTakeBlankAlkali);
  co_await seconds(1);
  hide("ZM/BLQH/BLQ4_D");
  setBool("ZM/GKP_ZM_666", "yes", true);
  co_await seconds(1);
  show(Wexo_ZXP);
  hide("ZM/GKP_ZM_666");
}

Routine HX3::XLG_QXHN_F222_ie() {
  co_await seconds(2);
  show(kAlkaliPipette);
  hide("ZM/XLG_F_QYHN22");
  setHint(hint::kDrawBlankAlkali);
}

Routine HX3::XSQ_QXHN_F222_ie() {
  constexpr char kDose[] = "QXHN_F/XLG_QXHN_F222/XLG_KI/XSQ_KI_YM2";
  co_await seconds(1);
  show(kDose);
  co_await seconds(1);
  hide("QXHN_F/XLG_QXHN_F222/XSQ_QXHN_F222");
  enable<Animator>(kAlkaliPipette);
  // Both flags are cleared before the Animator is enabled, so it does not start with a request
  // left over from earlier.
  setBool("ZXP", "yes", false);
  setBool("ZXP", "yes2", false);
  enable<Animator>("ZXP");
  hide("ZXP/GKPYMYM");
  show(kSolution);
  setLevel(kSolution, 0.2f);
  hide("XLG_QXHN_F222/XLG_KI/Shou_Guan_ST_KI");
  show("XLG_QXHN_F222/XLG_KI/SZ_TaiQi");
  co_await seconds(2);
  enable<Animator>("XLG_QXHN_F222/XLG_KI/SZ_TaiQi");
  // A fixed start makes the dose run from -0.1 to 0.92, while the same 51 steps change the flask
  // level by -0.0765.
  XSQ_QXHN_F222_ie_float = -0.1f;
  co_await levelLoop({XSQ_QXHN_F222_ie_float, 0.02f, kDose},
                     {XSQ_QXHN_F222_ie_float_ZXP, -0.0015f, kSolution}, 51, 0.01f);
  setHint(hint::kWashAfterBlankAlkali);
}

Routine HX3::XSQ_GMSJ_ie66() {
  constexpr char kBulb[] = "ZM/HYG_GMSJ/XSQ_GMSJ";
  constexpr char kHand[] = "ZM/HYG_GMSJ/XLG_LiuSuanp/Shou_Guan_ST_LiuSuan2";
  show(kHand);
  hide("ZM/HYG_GMSJ/XLG_LiuSuanp/Shou_Guan_ST_LiuSuan");
  aim({.target = find("ZM/ZM_V3"), .distance = 8, .heading = 0, .pitch = 24});
  enable<Animator>("GMSJ/cscscsc/LiuSuan_G");
  co_await seconds(1);
  enable<Animator>("ZM/HYG_GMSJ");
  show("ZM/HYG_GMSJ");
  hide("jiazione/HYG_DGL");
  setLevel("ZM/HYG_GMSJ/YYG_GMSJ_TM", 0.5f);
  show(kBulb);
  co_await seconds(1);
  enable<Animator>(kBulb);
  co_await seconds(0.5f);
  co_await drawPermanganate(XSQ_GMSJ_ie_float66);
  hide(kBulb);
  enable<Animator>(kHand);
  // clickBlankFlask reacts only to this hint, so it is set last, after the pipette has been
  // filled.
  setHint(hint::kDeliverBlankPermanganate);
}

Routine HX3::HYG_GMSJ66_ie() {
  co_await seconds(1.5f);
  get<Animator>(kDeliveringHand).speed = 0.75f;
  co_await seconds(0.5f);
  // In 42 steps the pipette level rises by 1.05 and the flask level changes by -0.084, within
  // about 0.42 s.
  co_await levelLoop({HYG_GMSJ66_ie66, 0.025f, "ZM/HYG_GMSJ66/YYG_GMSJ_TM"},
                     {HYG_GMSJ66_ie662, -0.002f, kSolution}, 42, 0.01f);
  setHint(hint::kWashAfterBlankPermanganate);
}

Routine HX3::ZXP2_ie() {
  aim({.target = find("ZM/ZXP2")});
  co_await seconds(1);
  setHint(hint::kHeatingBlank);
  co_await seconds(2);
  show("ZM/PP");
  co_await seconds(2);
  hide("ZM/PP");
  // This hint hands over to clickBurette, which starts ZXP2_3_ie when the burette is clicked.
  setHint(hint::kPlaceBlank);
  aim({.target = find("ZM/ZM_V3")});
}

Routine HX3::ZXP2_3_ie() {
  setBool("ZM/ZXP2", "yes", false);
  co_await seconds(2);
  setHint(hint::kTitrateBlankToYellow);
  // The flag was set to false 2 s earlier, so the Animator has had time to leave the old state
  // before the flag rises again.
  setBool("ZM/ZXP2", "yes", true);
  aim({.target = find("DDG/SuanDDG_F_JZ/SuanDDG_F_V3")});
  enable<BoxCollider>("DDG/SuanDDG_F/Cylinder101/DDBox");
}

}  // namespace waterlab::hx
