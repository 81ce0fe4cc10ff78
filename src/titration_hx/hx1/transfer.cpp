/*
 * Carries the transfer pipette through its stages: rinsing with solution, drawing the sample,
 * delivering it into the flask and washing up. Each handler starts a routine that swaps one
 * pipette node for another, plays its animation and then sets the hint the next handler waits for.
 * Two washes exist, one for the used pipette and one for the racked one before use, and both end
 * up in HYGShuiPingXi_F_ie. Whether jiazione/HYG_RYP still exists tells that routine, and
 * clickTap, which case applies.
 */
#include "titration_hx/hx1/hints.h"
#include "titration_hx/hx1/hx2_camera.h"

namespace waterlab::hx {
namespace {

constexpr char kRacked[] = "jiazione/HYG";
constexpr char kRinsePipette[] = "ZM/HYG_RYP_Zhuan";
constexpr char kRinseView[] = "ZM/HYG_RYP_Zhuan/HYG_RYP_Zhuan_V3";
constexpr char kSamplePipette[] = "ZM/HYG_RYP_Zhuan2";
constexpr char kTapWater[] = "ShuiGuanTaoCan/Gao_LiuShui";

}  // namespace

void HX2Camera::clickTransferPipette() {
  lookAtClicked();
  // Until a node named XLG_F2 can be found, a click only turns the camera.
  if (!tryFind("XLG_F2")) return;
  at(hint::kTakeTransferPipette, [&] {
    run(HYG_RYP_ie(clicked()));
    enable<Animator>(clicked());
  });
}

// The pipette is passed in at the click and kept in the coroutine, so a click on something else
// during the wait does not change which node is hidden.
Routine HX2Camera::HYG_RYP_ie(Ref<Node> pipette) {
  co_await seconds(1);
  auto& stopper = get<Animator>("RYP_Zhuan/RYP_Zhuan_G");
  stopper.setEnabled(true);
  stopper.setBool("yes", false);
  stopper.setBool("no", true);
  stopper.play("RYP_Zhuan_G");
  if (!pipette->shown()) co_return;  // It has been taken to the tap meanwhile.
  show("jiazione/HYG_RYP");
  hide(pipette);
  co_await HYG_RYP_XSQ_ie();
}

Routine HX2Camera::HYG_RYP_XSQ_ie() {
  aim({.target = find(kRinseView)});
  co_await seconds(0.5f);
  enable<Animator>("jiazione/HYG_RYP");
  co_await seconds(1);
  hide("jiazione/HYG_RYP");
  show(kRinsePipette);
  setHint(hint::kDrawSolutionRinse);
}

void HX2Camera::clickSolutionRinseBulb() {
  branch([&] {
    enable<Animator>(clicked());
    run(XSQ_HYG_RYP_Zhuan_ie());
  });
}

Routine HX2Camera::XSQ_HYG_RYP_Zhuan_ie() {
  co_await seconds(1);
  // Here 31 steps of -0.01 move the level by -0.31 in about 0.31 s.
  co_await levelLoop({XSQ_HYG_RYP_Zhuan_ie_float, -0.01f, "ZM/HYG_RYP_Zhuan/XinHYG_YMA"}, 31, 0.01f);
  co_await seconds(1);
  enable<Animator>(handOf(kRinsePipette));
  setHint(hint::kPourOffSolution);
  hide("ZM/HYG_RYP_Zhuan/XSQ_HYG_RYP_Zhuan");
}

void HX2Camera::pourOffSolution() {
  disable<BoxCollider>(clicked());
  hide(kRinsePipette);
  show("ShuiCao/HYG_Dao_ShuiCao");
  enable<Animator>("ShuiCao/HYG_Dao_ShuiCao");
  aim({.target = clicked(), .distance = 7, .heading = -90});
  run(ShuiCao_DaoShiJi_ie());
}

Routine HX2Camera::ShuiCao_DaoShiJi_ie() {
  co_await seconds(2);
  show("SC/daoshui1");
  co_await seconds(0.2f);
  hide("SC/daoshui1");
  aim({.target = find(kRinseView), .heading = 0});
  show(kSamplePipette);
  hide("ShuiCao/HYG_Dao_ShuiCao");
  setHint(hint::kDrawSolution);
}

void HX2Camera::clickSolutionBulb() {
  branch([&] {
    enable<Animator>(clicked());
    run(XSQ_HYG_RYP_Zhuan_ie2());
  });
}

Routine HX2Camera::XSQ_HYG_RYP_Zhuan_ie2() {
  co_await drawIntoPipette(kSamplePipette, XSQ_HYG_RYP_Zhuan_ie_float2);
  co_await setToMark(kSamplePipette, "XSQ_HYG_RYP_Zhuan2", 0.01f, 0.005f);
  // The hint follows both awaited steps, so clickFlask cannot deliver before the level stands at
  // the mark.
  setHint(hint::kDeliverSample);
  // GKP1_ie hides this hand 1.5 s after the click on the flask, so even a click made as soon as
  // the hint appears finds it shown by then.
  co_await seconds(0.5f);
  show("ZM/HYG_RYP_Zhuan2/SZ_TaiQi2");
}

void HX2Camera::clickFlask() {
  at(hint::kWashFlask, [&] {
    run(QXGKP());
    hide(clicked());
    aim({.distance = 5.6f, .heading = -90});
  });
  // Washing and delivering share the flask as their click target; the hint alone decides which
  // block runs.
  at(hint::kDeliverSample, [&] {
    enable<Animator>(clicked());
    run(GKP1_ie());
  });
}

Routine HX2Camera::GKP1_ie() {
  const std::string hand = handOf(kSamplePipette);
  hide("ZM/HYG_RYP_Zhuan2/SZ_TaiQi");
  show("ZM/HYG_RYP_Zhuan2/XLG_LSM_Guan22 (1)");
  co_await seconds(0.5f);
  enable<Animator>(kSamplePipette);
  co_await seconds(0.5f);
  enable<Animator>(hand);
  show(hand);
  setBool(hand, "yes", true);
  co_await seconds(0.5f);
  hide("ZM/HYG_RYP_Zhuan2/SZ_TaiQi2");
  co_await runOutIntoFlask(kSamplePipette, 101);
  finishDelivery(hint::kWashUsedPipette);
}

void HX2Camera::washUsedPipette() {
  show(kTapWater);
  show("SC/HYG_Xi2");
  // The Animator is held back while the tap runs; HYG_RYP_Zhuan2_ie starts it after 1 s, just
  // before turning the water off.
  disable<Animator>("SC/HYG_Xi2");
  disable<Animator>(kSamplePipette);
  hide(kSamplePipette);
  aim({.target = find("HYG_Xi2"), .distance = 7, .heading = -90});
  run(HYG_RYP_Zhuan2_ie());
  show("GKP_CS_2/GKP_CS_2");
  hide("GKP");
}

Routine HX2Camera::HYG_RYP_Zhuan2_ie() {
  // Removing this node marks the pipette as used. It happens ahead of the first wait because
  // clickTap looks for the node after washUsedPipette returns, and finding it could start
  // washUnusedPipette as well.
  find("jiazione/HYG_RYP").hide().destroy();
  co_await seconds(1);
  enable<Animator>("SC/HYG_Xi2");
  hide(kTapWater);
  co_await seconds(2);
  show("SC/daoshui1");
  co_await seconds(0.3f);
  hide("SC/daoshui1");
  co_await seconds(2.5f);

  hide("SC/HYG_Xi2");
  show("SC/HYGShuiPingXi_F");
  disable<Animator>(kRacked);
  // This routine is started alongside and not awaited. The code here goes on after 4 s and sets up
  // the burette step, while the other one wakes after 5 s.
  startRoutine(HYGShuiPingXi_F_ie());
  hide(kRacked);
  setHint(hint::kRinsingPipette);
  co_await seconds(4);

  hide("SC/HYGShuiPingXi_F");
  show(Wexo_JiShui);
  show(kRacked);
  aim({.target = find(kRacked), .heading = 0, .pitch = 0});
  enable<Animator>(kRacked);
  setBool(kRacked, "yes", true);
  setHint(hint::kUnclampBurette);
}

void HX2Camera::washUnusedPipette() {
  hide(kRacked);
  show("SC/HYG_Xi");
  aim({.target = find("HYG_Xi")});
  show(kTapWater);
  disable<BoxCollider>(clicked());
  run(shuiNo_Gao_YYG_ie());
}

Routine HX2Camera::shuiNo_Gao_YYG_ie() {
  // Switches only the drawing of the racked pipette, so its node can already be active while
  // SC/HYG_Xi is still on view. Without it both pipettes would be seen for 1 s.
  const auto drawRacked = [this](bool drawn) {
    for (const char* part : {"HYG/Line001", "HYG/Line002"}) get<MeshRenderer>(part).setEnabled(drawn);
  };
  aim({.distance = 5, .heading = -90});
  co_await seconds(2.5f);
  hide(kTapWater);
  co_await seconds(0.5f);
  enable<Animator>("SC/HYG_Xi");
  co_await seconds(1.8f);
  show("SC/daoshui1");
  co_await seconds(0.3f);
  hide("SC/daoshui1");
  show(kRacked);
  drawRacked(false);
  co_await seconds(1);
  hide("SC/HYG_Xi");
  drawRacked(true);
  aim({.target = find("HYG"), .heading = 0});
  setHint(hint::kRinseWashedPipette);
  // The bottle becomes clickable only now, when the pipette is back and the hint asks for the
  // rinse.
  enable<BoxCollider>(Wexo_JiShui);
}

Routine HX2Camera::HYGShuiPingXi_F_ie() {
  aim({.distance = 6, .heading = -90});
  co_await seconds(5);
  hide("SC/HYGShuiPingXi_F");
  show(Wexo_JiShui);
  // After washUsedPipette the node is gone, so the camera and hint are left to HYG_RYP_Zhuan2_ie.
  // After a click on the pure water bottle it is still there, and the flask comes next.
  if (Node* rinsed = tryFind("jiazione/HYG_RYP")) {
    aim({.target = rinsed->show(), .heading = 0});
    setHint(hint::kWashFlask);
  }
}

}  // namespace waterlab::hx
