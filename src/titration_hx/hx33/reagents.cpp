/*
 * Adds sodium hydroxide and then permanganate to the sample. For both, a click puts the pipette
 * into the bottle, a click on the bulb draws the liquid, and a click on the flask delivers it.
 * Between drawing and delivering the permanganate, the pipette is rinsed with it at the sink.
 * Liquid heights are floats moved in small steps by levelLoop(), and routines set the next hint
 * when their part is done.
 */
#include "titration_hx/hx33/hints.h"
#include "titration_hx/hx33/hx3.h"

namespace waterlab::hx {
namespace {

constexpr char kAlkaliPipette[] = "QXHN_F/XLG_QXHN_F";
constexpr char kAlkaliHand[] = "QXHN_F/XLG_QXHN_F/XLG_LiuSuanp/Shou_Guan_ST_LiuSuan";
constexpr char kAlkaliDose[] = "QXHN_F/XLG_QXHN_F/XLG_KI/XSQ_KI_YM2";
constexpr char kDrawing[] = "ZM/HYG_GMSJ";
constexpr char kDrawingHand[] = "ZM/HYG_GMSJ/XLG_LiuSuanp/Shou_Guan_ST_LiuSuan";
constexpr char kDeliveringHand[] = "ZM/HYG_GMSJ2/XLG_LiuSuanp/Shou_Guan_ST_LiuSuan";

}  // namespace

void HX3::clickGraduatedPipette() {
  // at() reports whether its step ran, so a click at a different hint just brings the camera
  // closer.
  if (hit("XLG_F") && !at(hint::kWashGraduatedPipette, [&] { run(QshuiXiXLG(XLG_F)); }))
    lookCloselyAt(find("XLG_F/XLG_F_V3"));
}

void HX3::clickAlkali() {
  const auto open = [&] {
    Node& rinsed = find("ZM/XLG_F_QXHN_F_JiShui");
    enable<Animator>(rinsed);
    // The routine gets this node because it must hide it once the pipette in the bottle has taken
    // its place, a second later.
    run(XLG_F_ie(rinsed));
  };
  const auto draw = [&] {
    show(kAlkaliDose);
    enable<Animator>(clicked());
    run(XSQ_QXHN_F_ie());
  };
  if (hit("QXHN") && !at(hint::kOpenAlkali, open)) lookCloselyAt(find("QXHN_F/QXHN_F_V322"));
  if (hit("XSQ_QXHN_F")) branch(draw);
}

void HX3::clickPermanganatePipette() {
  if (hit("HYG_JiShui_ie22")) branch([&] { run(HYG_JiShui_ie22_ie()); });
  if (!hit("XSQ_GMSJ")) return;
  at(hint::kDrawPermanganate, [&] {
    enable<Animator>(clicked());
    run(XSQ_GMSJ_ie678());
  });
}

void HX3::clickSampleFlask() {
  if (!hit("GKP_ZM_1")) return;
  at(hint::kDeliverAlkali, [&] {
    enable<Animator>(kAlkaliPipette);
    setBool("QXHN_G", "yes", true);
    run(XLG_QXHN_F_DZXP());
  });
  at(hint::kDeliverPermanganate, [&] {
    // Flask and pipette are both exchanged for the pair used in pouring. The new hand is stopped
    // at speed 0, and GKP_Wai_ie() lets it move after the camera has had time to arrive.
    show("ZM/GKP_Wai");
    hide("ZM/GKP_ZM_1");
    show("ZM/HYG_GMSJ2");
    enable<Animator>(kDeliveringHand);
    get<Animator>(kDeliveringHand).speed = 0;
    hide(kDrawing);
    run(GKP_Wai_ie());
  });
}

Routine HX3::XLG_F_ie(Ref<Node> gg) {
  enable<Animator>("QXHN_F/QXHN_G");
  co_await seconds(1);
  show(kAlkaliPipette);
  hide(gg);
  aim({.target = find("QXHN_F/QXHN_F_V3"), .distance = 5});
  setHint(hint::kDrawAlkali);
}

Routine HX3::XSQ_QXHN_F_ie() {
  co_await seconds(2);
  enable<Animator>(kAlkaliHand);
  hide("QXHN_F/XLG_QXHN_F/XSQ_QXHN_F");
  setHint(hint::kDeliverAlkali);
}

Routine HX3::XLG_QXHN_F_DZXP() {
  aim({.target = find("ZM/ZM_V3")});
  co_await seconds(2);
  aim({.target = find("ZM/GKP_ZM_1/GKP_ZM_1_V3"), .distance = 5, .heading = 0, .pitch = 26});
  co_await seconds(1.5f);
  setBool(kAlkaliHand, "yes", true);
  // Twelve steps of 0.126 add 1.512, taking the level from -1 to 0.512 in about 0.6 seconds.
  co_await levelLoop({XLG_QXHN_F_DZXP_shu, 0.126f, kAlkaliDose}, 12, 0.05f);
  setHint(hint::kWashAfterAlkali);
}

Routine HX3::HYG_JiShui_ie22_ie() {
  aim({.target = find("ZM/ZM_V3"), .distance = 8, .heading = 0, .pitch = 24});
  enable<Animator>("GMSJ/cscscsc/LiuSuan_G");
  co_await seconds(1);
  enable<Animator>("ZM/HYG_JiShui_ie22");
  co_await seconds(1);
  show(kDrawing);
  hide("ZM/HYG_JiShui_ie22");
  setHint(hint::kDrawPermanganate);
}

Routine HX3::drawPermanganate(float& level) {
  // Forty-two steps of -0.025 lower the level by 1.05. From 0.5 that gives -0.55, the value at
  // which GKP_Wai_float_ie2 starts, so the delivering pipette appears as full as this one was
  // left.
  return levelLoop({level, -0.025f, "ZM/HYG_GMSJ/YYG_GMSJ_TM"}, 42, 0.01f);
}

Routine HX3::XSQ_GMSJ_ie678() {
  co_await seconds(1.5f);
  co_await drawPermanganate(XSQ_GMSJ_ie_float);
  enable<Animator>(kDrawingHand);
  setHint(hint::kRinseWithPermanganate);
  hide("ZM/HYG_GMSJ/XSQ_GMSJ");
}

Routine HX3::GaoMengSuanJia_RunXi_ie() {
  // Three hand nodes share a stem: the plain one, the one ending in 266 and the one ending in 277.
  // They replace each other in that order as the rinses go on.
  const std::string holdingHand = std::string(kDrawingHand) + "266";
  // The first rinse uses up the portion drawn by XSQ_GMSJ_ie678(). The draw after it supplies the
  // second rinse, and the draw after that is the dose, which stays in the pipette for the flask.
  co_await rinseWithOwnContents(kDrawing, "GMSJ/cscscsc");
  show(kDrawing);
  hide("ZM/HYG_GMSJ/XSQ_GMSJ");
  show("ZM/HYG_GMSJ/XSQ_GMSJ2");
  hide(kDrawingHand);
  show(holdingHand);
  co_await seconds(1);
  co_await drawPermanganate(XSQ_GMSJ_ie_float);
  co_await seconds(0.5f);
  disable<Animator>(kDrawingHand);
  disable<Animator>(holdingHand);

  co_await rinseWithOwnContents(kDrawing, "GMSJ/cscscsc");
  show(kDrawing);
  co_await seconds(1);
  co_await drawPermanganate(XSQ_GMSJ_ie_float);
  hide("ZM/HYG_GMSJ/XSQ_GMSJ2");
  show(std::string(kDrawingHand) + "277");
  hide(holdingHand);
  setHint(hint::kDeliverPermanganate);
}

Routine HX3::GKP_Wai_ie() {
  aim({.target = find("ZM/HYG_GMSJ2"), .heading = 0, .pitch = 12});
  co_await seconds(1.5f);
  get<Animator>(kDeliveringHand).speed = 0.75f;
  setBool(kDeliveringHand, "yes", true);
  co_await seconds(0.5f);
  // Both levels move in the same 13 steps: the flask from 0.6 to -0.05 as it fills, the pipette
  // from -0.55 to 0.75 as it empties. A lower value means more liquid in either.
  co_await levelLoop({GKP_Wai_float_ie, -0.05f, "ZM/GKP_Wai/对象001"},
                     {GKP_Wai_float_ie2, 0.1f, "ZM/HYG_GMSJ2/YYG_GMSJ_TM"}, 13, 0.01f);
  setHint(hint::kWashAfterPermanganate);
}

}  // namespace waterlab::hx
