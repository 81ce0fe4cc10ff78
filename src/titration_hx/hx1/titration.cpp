/*
 * Runs the titration from placing the flask on the stand to reading the end point. The bead is
 * clicked in two phases, first to pale yellow and then, after starch has been added, to
 * colourless; the current hint tells clickBead which phase it is in and DDBox_int when that phase
 * is complete. The starch routine joins the two by resetting the count and enabling the bead
 * again. reachEndPoint stores finalImage, which SuanDDG_ie needs to choose its close-up.
 */
#include "titration_hx/hx1/hints.h"
#include "titration_hx/hx1/hx2_camera.h"

namespace waterlab::hx {
namespace {

constexpr char kBead[] = "SuanDDG_F/Cylinder101/DDBox";
constexpr char kDrop[] = "SuanDDG_F/Cylinder101/DDG_ShuiDi";
constexpr char kTipView[] = "DDG/SuanDDG_F/SuanDDG_F_V3";
constexpr int kDropsPerPhase = 5;

}  // namespace

void HX2Camera::clickFilledFlask() {
  at(hint::kPlaceFlaskOnStand, [&] {
    hide("GKP_CS_2/GKP_CS_2");
    show(Wexo_GKP);
    setBool(Wexo_GKP, "yes", true);
    run(GKP10_ie());
  });
}

Routine HX2Camera::GKP10_ie() {
  co_await seconds(2);
  hide("GKP/对象001");
  show("GKP/GKPYMYM");
  aim({.target = find(kTipView), .distance = 4, .heading = 0, .pitch = 24});
  enable<BoxCollider>(kBead);
  setHint(hint::kTitrateToYellow);
}

void HX2Camera::clickBead() {
  // Expelling bubbles uses the same bead but needs no flask, so it is handled before the flask
  // lookup can end the click.
  if (hintIs(hint::kExpelBubbles)) return expelBubble();
  Node* flask = tryFind("GKP");
  if (!flask) return;
  // With a limit of 5, counts 0 to 4 release another drop, and a click at count 5 completes the
  // phase instead.
  const bool enough = DDBox_int >= kDropsPerPhase;
  if (hintIs(hint::kTitrateToColourless)) {
    // The hint kPlaceFlaskOnStand counts as the first phase too, because GKP10_ie replaces it only
    // after its wait of 2 s.
    enough ? reachEndPoint(*flask) : releaseDrop(*flask);
  } else if (hintIs(hint::kPlaceFlaskOnStand) || hintIs(hint::kTitrateToYellow)) {
    if (enough) return reachPaleYellow(*flask);
    disable<BoxCollider>(*flask);
    releaseDrop(*flask);
  }
}

void HX2Camera::releaseDrop(Node& flask) {
  setBool(flask, "yes2", true);
  show(kDrop);
  enable<MeshRenderer>(kDrop);
  aim({.distance = 4});
}

void HX2Camera::setSolutionColor(Color color) {
  setColor("GKP/GKPYMYM", color);
  setColor("GKP/GKPYMYM/对象002", color);
}

void HX2Camera::reachPaleYellow(Node& flask) {
  setSolutionColor({1, 1, 0.7f, 1});
  disable<BoxCollider>(kBead);
  setHint(hint::kTakeStarch);
  aim({.heading = 0, .pitch = 22});
  // The flask's Animator stays off until clickStarch enables it again.
  disable<Animator>(flask);
}

void HX2Camera::clickStarch() {
  lookAt(find("DFZSJ_F/DFZSJ2"));
  at(hint::kTakeStarch, [&] {
    aim({.heading = 0});
    enable<Animator>("GKP");
    setBool("GKP", "yes3", true);
    enable<Animator>("DFZSJ_F");
    setHint(hint::kAddStarch);
  });
}

void HX2Camera::clickStarchDropper() {
  at(hint::kAddStarch, [&] {
    disable<BoxCollider>(clicked());
    enable<Animator>(clicked());
    run(DFZSJJT_ie1());
    aim({.distance = 3});
  });
}

Routine HX2Camera::DFZSJJT_ie1() {
  co_await seconds(0.5f);
  show("DFZSJ_F/DFZSJJT/DDG_ShuiDi111");
  co_await seconds(0.5f);
  show("DFZSJ_F/DFZSJJT/DDG_ShuiDi222");
  co_await seconds(3);

  setBool("DFZSJ_F/DFZSJJT", "yes", false);
  // The flags of the earlier stages are cleared before yes4 is set, so the Animator does not see
  // several stages requested at once.
  for (const char* earlier : {"yes", "yes2", "yes3"}) setBool("GKP", earlier, false);
  setBool("GKP", "yes4", true);
  setHint(hint::kTurningBlue);
  co_await seconds(1);

  setSolutionColor({0, 0, 0.25f, 1});
  aim({.target = find(kTipView)});
  setBool("DFZSJ_F", "yes", true);
  setBool("GKP", "yes4", false);
  setBool("GKP", "no4", true);
  setHint(hint::kTitrateToColourless);
  // Without this reset the count would still be at the limit, and the first click of the second
  // phase would go straight to reachEndPoint.
  DDBox_int = 0;
  enable<BoxCollider>(kBead);
}

void HX2Camera::reachEndPoint(Node& flask) {
  setSolutionColor({1, 1, 1, 1});
  setHint(hint::kReadEndPoint);
  get<Animator>(flask).play("GKP110");
  // Zero speed right after play holds the flask in the pose where GKP110 begins.
  get<Animator>(flask).speed = 0;
  show("GKP/GKPYMYM2");
  hide("GKP/GKPYMYM");
  finalImage = drawFinalReading("DDG/SuanDDG_F");
}

Routine HX2Camera::SuanDDG_ie() {
  co_await seconds(3);
  // finalImage counts from 0 and the view nodes from 1, so image 2 is read from the node ending in
  // V3_3.
  Node& view = find("DDG/SuanDDG_F/SuanDDG_F_V3_" + std::to_string(finalImage + 1));
  aim({.target = view, .distance = 0.8f, .heading = 0, .pitch = 0});
  setHint(hint::kOpenDataForm);
  hide("DDG/SuanDDG_F/Line16/DDGJSYM");
}

}  // namespace waterlab::hx
