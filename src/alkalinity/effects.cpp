/*
 * Animates single objects, mainly by routines that change a value in small timed steps, and sets
 * the glyphs of a numeric display. The effects begin when their component starts, except the
 * flip-book, which waits for the P key, and the display, which shows a rest pattern until ber
 * gives it a number.
 */
#include "alkalinity/effects.h"

#include <cmath>

namespace waterlab::alkalinity {

void GKP_DCL::start() {
  callLater(3, [this] {
    showIn("DCL2", {"Yan", "GKP_DCL/pp2", "GKP_DCL/Plane_JRZ"});
    setEnabled(false);
  });
}

Routine cube::fade() {
  Color color = kUnboiled;
  // Forty steps take about 4 s and bring green from 0.3 to 0.7 and blue from 0.8 to 0.4; the
  // assignment after the loop sets the final colour.
  for (int i = 0; i < 40; ++i) {
    mmm->material.color = color += Color{0, 0.01f, -0.01f, 0};
    co_await seconds(0.1f);
  }
  mmm->material.color = {0.75f, 0.75f, 0.3f, 1};
  setEnabled(false);
}

Routine XXDDGWexo_camera::drain() {
  float level = 0.805f;
  co_await seconds(0.5f);
  // The offset falls from 0.805 to 0.655 in about 1.5 s.
  for (int i = 0; i < 150; ++i) {
    setLevel("XXDDGWX_F/XXDDGWX/ban2", level -= 0.001f);
    co_await seconds(0.01f);
  }
}

Routine ShouDong_SX::bob() {
  const Vec3 step = name() == "SHou_TS_DCL2"             ? kForward * 0.02f
                    : name() == "SHou_TS_SHuiLongTou_DJ" ? kRight * -0.04f
                                                         : kUp * 0.04f;
  for (float direction = 1;; direction = -direction) {
    // Nine steps of 0.04 cover 0.36 units in about 0.27 s, and the flipped direction then retraces
    // them.
    for (int i = 0; i < 9; ++i) {
      translate(node(), node().rotation() * step * direction);
      co_await seconds(0.03f);
    }
  }
}

// The flask has two pointer hands, of which one at most is seen.
void ShouDong_SX::update() {
  if ((name() == "SHou_TS_GKP_NB" && present("SHou_TS_GKP_NB2")) ||
      (name() == "SHou_TS_GKP_NB2" && present("SHou_TS_GKP_NB")))
    node().hide();
}

void TYS::update() {
  if (input().keyDown(keyOf('P'))) startRoutine(play());
}

Routine TYS::play() {
  turnOn<MeshRenderer>("Box48_2222");
  turnOn<MeshRenderer>("Box48_9527");
  for (const MeshPtr& frame : TYSS) {
    find("Box48_9527").get<MeshRenderer>().mesh = frame;
    co_await seconds(0.01f);
  }
  turnOff<MeshRenderer>("Box48_9527");
  co_await seconds(0.5f);
  turnOff<MeshRenderer>("Box48_2222");
}

void Num::show() {
  constexpr std::size_t kRestPattern[] = {12, 12, 10, 10, 11, 12, 13};
  for (std::size_t i = 0; i < p.size(); ++i) p[i]->mesh = tarr[kRestPattern[i]];
  dian1->setEnabled(false);
  p.back()->setEnabled(false);
}

void Num::ber(float Number) {
  constexpr float kFactors[] = {1, 10, 100, 1000, 10000};
  // NaN is caught first, because clamp would let it through and converting it to an index is
  // undefined.
  Number = std::isnan(Number) ? 0 : std::clamp(Number, 0.f, 99.9999f);
  // 7.25 gives a blank for the tens, then 7, 2, 5, 0, 0; further decimals are cut off, not
  // rounded.
  p[0]->mesh = tarr[Number < 10 ? 10 : std::size_t(Number) / 10];
  for (std::size_t i = 0; i < std::size(kFactors); ++i)
    p[i + 1]->mesh = tarr[std::size_t(Number * kFactors[i]) % 10];
}

}  // namespace waterlab::alkalinity
