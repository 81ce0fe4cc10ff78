/*
 * Takes the sample from the stove to the iodide: boiling, cooling, sulfuric acid, then potassium
 * iodide. The click methods test what was hit and which hint is current, and start a routine. The
 * routine swaps nodes in and out between timed waits and sets the hint that opens the next click,
 * so the hint carries the state from step to step. The acid's washing hints come between delivery
 * and weighing, and placeSample() takes over once the burette is ready.
 */
#include "titration_hx/hx33/hints.h"
#include "titration_hx/hx33/hx3.h"

namespace waterlab::hx {
namespace {

constexpr char kAcidPipette[] = "LiuSuan/XLG_LiuSuan";
constexpr char kAcidBulb[] = "LiuSuan/XLG_LiuSuan/XSQ_Dian_LiuSuan_b";
constexpr char kAcidDose[] = "LiuSuan/XLG_LiuSuan/XSQ_LiuSuan_YM2";
constexpr char kWeight[] = "tianping/Box019/Plane2";

}  // namespace

void HX3::clickStove() {
  if (!hit("DCL")) return;
  at(hint::kBoilSample, [&] {
    hide("ZM/GKP_ZM_2");
    show("ZM/GKP_ZM_3");
    run(GKP_ZM_3_ie());
  });
  at(hint::kBoilBlank, [&] {
    setBool("ZM/ZXP2", "yes", true);
    run(ZXP2_ie());
  });
}

void HX3::clickHotFlask() {
  if (!hit("GKP_ZM_3")) return;
  at(hint::kCoolSample, [&] {
    enable<Animator>(clicked());
    setBool(clicked(), "yes", true);
    run(GKP_ZM_3_H_SX_ie());
  });
}

// One hint stands for two clicks: the pipette, then its bulb.
void HX3::clickAcidPipette() {
  const auto dip = [&] {
    enable<Animator>("LiuSuan/cscscsc/LiuSuan_G");
    enable<Animator>(clicked());
    // This routine leaves the hint at kDrawAcid, because the click on the bulb that follows is
    // tested against the same hint.
    run(XLG_F_LS_ie());
    aim({.target = find(kAcidPipette)});
  };
  if (hit("XLG_F2__ZM") && !at(hint::kDrawAcid, dip))
    aim({.target = find("ZM/XLG_F2__ZM/XLG_F2__ZM_V3"), .distance = 1.8f, .pitch = 12});
  if (hit("XSQ_Dian_LiuSuan_b")) at(hint::kDrawAcid, [&] { run(XSQ_Dian_LiuSuan_b_ie()); });
  if (hit("XSQ_Dian_LiuSuan")) branch([&] { run(XSQ_Dian_LiuSuan_ie()); });
}

void HX3::clickCooledFlask() {
  if (!hit("GKP_ZM_4")) return;
  at(hint::kDeliverAcid, [&] {
    enable<Animator>(kAcidPipette);
    run(GKP_ZM_4_ie());
  });
  at(hint::kAddIodide, [&] {
    hide("ZM/FenMo");
    hide(kWeight);
    run(tianping_Plane_ie());
    // The routine started above begins with a wait, so this hide holds until it shows the node
    // again three seconds later.
    hide("tianping/Plane");
    show("ZM/ZhiZhi");
    enable<Animator>("ZM/ZhiZhi");
    aim({.target = find("ZM/ZhiZhi")});
  });
  at(hint::kPlaceSample, [&] { placeSample(); });
}

void HX3::clickIodide() {
  if (hit("DHJ")) at(hint::kWeighIodide, [&] { run(DHJ_ie()); });
}

Routine HX3::GKP_ZM_3_ie() {
  aim({.target = find("DCL")});
  co_await seconds(1);
  setHint(hint::kHeating);
  co_await seconds(2);
  show("ZM/PP");
  co_await seconds(1);
  // One second stands for a minute. With minute = 3 the hint ends in "第3分钟"; after the tenth,
  // kCoolSample is set, and until then clickHotFlask() does not react to the flask.
  for (int minute = 1; minute <= 10; ++minute) {
    setHint(std::string(hint::kBoilingMinute) + std::to_string(minute) + "分钟");
    co_await seconds(1);
  }
  hide("ZM/PP");
  setHint(hint::kCoolSample);
}

Routine HX3::GKP_ZM_3_H_SX_ie() {
  co_await seconds(1);
  hide("ZM/GKP_ZM_3");
  show("ZM/GKP_ZM_4");
  setHint(hint::kDrawAcid);
  // The racked pipette gives way to the nodes for the acid stage; XLG_F_LS_ie() later hides
  // ZM/XLG_F_LS again when the pipette in the acid appears.
  hide(XLG_F);
  show("ZM/XLG_F_Hui");
  show("ZM/XLG_F_LS");
  aim({.target = find("ZM/ZM_V3")});
}

Routine HX3::XLG_F_LS_ie() {
  co_await seconds(2);
  hide("ZM/XLG_F_LS");
  hide("ZM/XLG_F2__ZM");
  show(kAcidPipette);
}

Routine HX3::XSQ_Dian_LiuSuan_b_ie() {
  enable<Animator>(kAcidBulb);
  co_await seconds(1);
  show(kAcidDose);
  co_await seconds(1);
  // From here the flask can be clicked, although the bulb stays in view for another second.
  setHint(hint::kDeliverAcid);
  co_await seconds(1);
  enable<Animator>("LiuSuan/XLG_LiuSuan/Shou_Guan_ST_LiuSuan");
  hide(kAcidBulb);
}

Routine HX3::XSQ_Dian_LiuSuan_ie() {
  enable<Animator>("LiuSuan/XLG_LiuSuan/XSQ_Dian_LiuSuan");
  co_await seconds(1);
  show(kAcidDose);
}

Routine HX3::GKP_ZM_4_ie() {
  constexpr char kHand[] = "ZM/XLG_LiuSuan33_ZM/Shou_Guan_ST_LiuSuan";
  // Holds the hand still until the pipette is over the flask; the speed goes up to 0.75 one and a
  // half seconds later.
  get<Animator>(kHand).speed = 0;
  // Needed when the flask is clicked early, before XSQ_Dian_LiuSuan_b_ie() has hidden the bulb
  // itself.
  hide(kAcidBulb);
  co_await seconds(1);
  hide(kAcidPipette);
  show("ZM/XLG_LiuSuan33_ZM");
  aim({.target = find("ZM/XLG_LiuSuan33_ZM/XLG_LiuSuan_Guan/XLG_LiuShuan_Guan_V3"),
       .distance = 3,
       .pitch = 17});
  co_await seconds(0.5f);
  get<Animator>(kHand).speed = 0.75f;
  co_await seconds(0.5f);
  // Thirty steps of 0.05 raise the level by 1.5, from -1 to 0.5. In a pipette a rising value means
  // that it empties.
  co_await levelLoop({GKP_ZM_4_ie_float, 0.05f, "ZM/XLG_LiuSuan33_ZM/XSQ_LiuSuan_YM2"}, 30, 0.01f);
  setHint(hint::kWashAfterAcid);
  co_await seconds(0.5f);
  show("ZM/GKP_ZM_4/GKPYMYM2222");
  hide("ZM/GKP_ZM_4/GKPYMYM");
}

Routine HX3::DHJ_ie() {
  enable<Animator>("DHJ_F/DHJ_G");
  co_await seconds(0.5f);
  // DHJ_F/DHJ_G and ZM/DHJ_G take turns: one is hidden as the other is shown, with no wait
  // between, and they change back near the end.
  hide("DHJ_F/DHJ_G");
  show("ZM/DHJ_G");
  enable<Animator>("DHJ_F");
  co_await seconds(2);
  show("ZM/DaoFenMo");
  co_await seconds(1);
  show("ZM/FenMo2");
  co_await seconds(1);
  hide("ZM/FenMo2");
  // This and kWeight stay in view until the flask is clicked at kAddIodide, where
  // clickCooledFlask() hides both.
  show("ZM/FenMo");
  hide("ZM/DaoFenMo");
  show(kWeight);
  co_await seconds(1);
  show("DHJ_F/DHJ_G");
  setBool("DHJ_F/DHJ_G", "yes", true);
  hide("ZM/DHJ_G");
  co_await seconds(2);
  aim({.target = find("tianping"), .distance = 3, .heading = 0, .pitch = 50});
  setHint(hint::kAddIodide);
}

Routine HX3::tianping_Plane_ie() {
  co_await seconds(1);
  show("ZM/DaoFenMo2");
  co_await seconds(0.5f);
  hide("ZM/DaoFenMo2");
  co_await seconds(1.5f);
  show("tianping/Plane");
  hide("ZM/ZhiZhi");
  setHint(hint::kStandInDark);
  // Standing in the dark has nothing on the bench to click, so the button has to be there for the
  // user to get on to kTakeBurette.
  showAcknowledgeButton();
  aim({.target = find("ZM/ZM_V3"), .pitch = 16});
}

}  // namespace waterlab::hx
