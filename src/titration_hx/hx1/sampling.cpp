/*
 * Plays the sampling stage: the bottle goes to the sampler, is rinsed, filled until it overflows,
 * stoppered and put on the desk. Several click handlers first check that the stage has been
 * reached, by a node lookup, a hint or RYP_ZM_bool, and then change the scene or start a routine.
 * The longer routines wait out the animation and open the next step at their end by enabling a
 * collider, setting a hint or raising the flag.
 */
#include "titration_hx/hx1/hints.h"
#include "titration_hx/hx1/hx2_camera.h"

namespace waterlab::hx {
namespace {

constexpr char kSecondClamp[] = "CSQ/CSQ1/CSQ_G/jiazi3";

}  // namespace

void HX2Camera::clickEmptyBottle() {
  if (tryFind("CSQ1")) {
    ShiYRP = true;
    setHint(hint::kGoToSampler);
  }
  if (MingZi != "RYP") aim({.target = clicked()});
}

void HX2Camera::clickSampler() {
  aim({.target = clicked()});
  // The bottle is back on the bench at the end, when the sampler has long been used.
  if (MingZi != "RYP" || !tryFind("CSQ1")) return;
  setHint(hint::kOpenHoseClamp);
  show("CSQ/DY_RYP");
  enable<BoxCollider>("CSQ/CSQ1/CSQ_G/jiazi1");
  hide(Wexo_RYP);
  aim({.target = find("CSQ/CSQ_V3"), .distance = 15});
  orbitCamera().setEnabled(true);
  run(CSQ_V3());
}

Routine HX2Camera::CSQ_V3() {
  // The short wait separates this view from the one clickSampler sets just before; the angles
  // given here are the ones that remain.
  co_await seconds(0.01f);
  aim({.target = find("CSQ/Cylinder002"), .distance = 10, .heading = -111, .pitch = 24});
}

void HX2Camera::clickFirstHoseClamp() {
  if (!tryFind("CSQ1")) return;
  setHint(hint::kRinseBottle);
  hide("CSQ/DY_RYP");
  aim({.target = find("CSQ/CSQ2")});
  hide(clicked());
  hide("CSQ1");
  show("CSQ/CSQ2");
  run(YiMian_IE());
}

Routine HX2Camera::YiMian_IE() {
  static constexpr const char* kWater[] = {"CSQ/CSQ2/Line002/YM1", "CSQ/CSQ2/Line002/YM2",
                                           "CSQ/CSQ2/Line002/YM3"};
  co_await seconds(3);
  for (const char* water : kWater) show(water);
  // Twenty steps of 0.1 lower shu by 2.0 in about 0.2 s, and the three surfaces get the same value
  // in each step, so they move together.
  for (int i = 0; i < 20; ++i) {
    shu -= 0.1f;
    for (const char* water : kWater) setLevel(water, shu);
    co_await seconds(0.01f);
  }
  // The colliders come on only after the water has moved, so pouring out cannot be clicked while
  // the rinse is still running in.
  enable<BoxCollider>("CSQ/CSQ2/RYPS");
  enable<BoxCollider>("CSQ2/Line002");
}

void HX2Camera::clickRinsedBottle() {
  if (!tryFind("CSQ2")) return;
  branch([&] {
    setLevel("CSQ/RYPDH/Line002/DS_RYP/Cylinder012", -2);
    get<Animator>("CSQ/CSQ2").play("Take 002");
    run(DaoBo());
  });
}

Routine HX2Camera::DaoBo() {
  const std::string tipped = "CSQ/RYPDH/Line002/DS_RYP";
  co_await seconds(2);
  setLevel(tipped + "/YM2", -1);
  disable<BoxCollider>("CSQ/CSQ2/RYPS");
  hide("CSQ2");
  show("CSQ/CSQ1");
  show(kSecondClamp);
  // The clamp is visible from here on but takes no clicks until the last line of the routine.
  // clickSecondHoseClamp checks no hint itself, so an active collider would let filling start in
  // the middle of the pour.
  disable<BoxCollider>(kSecondClamp);
  aim({.target = find("CSQ/CSQ1")});
  show("CSQ/RYPDH");
  co_await seconds(3.5f);

  // Only the renderer goes off, since DS_RYP hangs below this node in the path and is the part
  // drawn next.
  disable<MeshRenderer>("CSQ/RYPDH/Line002");
  enable<MeshRenderer>(tipped);
  enable<Animator>(tipped);
  co_await seconds(0.5f);
  show("CSQ/RYPDH/penshui");
  for (const char* water : {"/YM2", "/对象006", "/Cylinder012"}) hide(tipped + water);
  co_await seconds(0.3f);
  hide("CSQ/RYPDH/penshui");
  setHint(hint::kFillBottle);
  enable<BoxCollider>(kSecondClamp);
}

void HX2Camera::clickSecondHoseClamp() {
  disable<MeshRenderer>("CSQ/Cylinder002");
  disable<MeshRenderer>("CSQ/Cylinder002/Cylinder003");
  hide("CSQ1");
  show("CSQ/CSQ3");
  hide("CSQ/RYPDH");
  run(YiMian_IE2());
  // YiMian_IE2 sets its own hint after 3 s of waiting and 120 steps, so this one stands while the
  // bottle overflows.
  setHint(hint::kOverflowing);
}

Routine HX2Camera::YiMian_IE2() {
  co_await seconds(3);
  show("CSQ/CSQ3/Line002/YM2");
  // Each step takes 0.5 off shu2, so the texture scale falls by 60 in about 1.2 s.
  for (int i = 0; i < 120; ++i) {
    get<MeshRenderer>("CSQ/CSQ3/Line002/YM2").material.textureScale = {0, shu2 -= 0.5f};
    co_await seconds(0.01f);
  }
  hide("CSQ/CSQ3/Line002/YM1");
  enable<BoxCollider>("CSQ/CSQ3/Line002/YinShen_CSQ3");
  show("CSQ/CSQ3/penshui2");
  setHint(hint::kStopperBottle);
}

void HX2Camera::clickFilledBottle() {
  at(hint::kStopperBottle, [&] {
    setBool("CSQ/CSQ3", "yes", true);
    hide("CSQ/CSQ3/penshui2");
    run(CSQ3_RYP_G());
  });
}

Routine HX2Camera::CSQ3_RYP_G() {
  hide("CSQ3/对象005");
  show("CSQ3/guanjia2");
  co_await seconds(3);
  enable<Animator>("CSQ/CSQ3/Sphere001 1");
  co_await seconds(1);
  // clickDesk ignores clicks until this flag is up, which keeps the bottle at the sampler until
  // the stopper animation has had its time.
  RYP_ZM_bool = true;
  setHint(hint::kPutBottleDown);
}

void HX2Camera::clickDesk() {
  if (!RYP_ZM_bool) return;
  enable<BoxCollider>("LSM/LSM_G");
  show("ZM/SY_RYP");
  hide("CSQ/CSQ3/对象005");
  show("CSQ/CSQ3/JiaGuan");
  hide("CSQ/CSQ3/Line002");
  hide("CSQ/CSQ3/Sphere001 1");
  // Clearing the flag makes this a single step: further clicks on the desk return at the top.
  RYP_ZM_bool = false;
  aim({.target = find("ZM/SY_RYP"), .distance = 8, .heading = 2, .pitch = 24});
  setHint(hint::kOpenManganese);
}

}  // namespace waterlab::hx
