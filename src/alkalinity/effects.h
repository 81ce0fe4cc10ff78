#pragma once

#include <array>

#include "alkalinity/bench_component.h"

namespace waterlab::alkalinity {

// Small components that animate one object each. None of them knows of the procedure.

// 液面: keeps a swirled liquid turning.
class YM : public Component {
 protected:
  void update() override { node().rotate(-10, kUp); }
};

// 自转, "spin".
class ZiZhuan : public Component {
 protected:
  void update() override { node().rotate(-2, name() == "DDGLJ_2" ? kUp : kForward); }
};

// 液体模型: holds the level of a pipette at empty.
class YTMX : public Component {
 protected:
  void update() override { node().child("YYG_WXZZ").get<MeshRenderer>().material.textureOffset = {0, 0.4f}; }
};

// 移动, "move": a button that slides the rig along its x axis while it is held.
template <int kDirection>
class RigButton : public Component, public PointerHandler {
 public:
  void onPointerDown() override { Downwexo = true; }
  void onPointerUp() override { Downwexo = false; }

 protected:
  void update() override {
    if (Downwexo) translate(find("WEXOCamera"), {0.1f * kDirection, 0, 0});
  }

 private:
  bool Downwexo = false;
};
using YDCamera_ = RigButton<-1>;
using YDCamera_Z = RigButton<1>;  // 左, "left".

// On the flask on the stove: it boils 3 s after this is first switched on.
class GKP_DCL : public BenchComponent {
 protected:
  void start() override;
};

// On the stove: the solution turns from purple to yellow after this is first switched on.
class cube : public Component {
 public:
  static constexpr Color kUnboiled{0.75f, 0.3f, 0.8f, 1};

  Ref<MeshRenderer> mmm;  // Draws the solution.

 protected:
  void start() override { startRoutine(fade()); }

 private:
  Routine fade();
};

// Lowers the level of the washed burette after it is first shown.
class XXDDGWexo_camera : public BenchComponent {
 protected:
  void start() override { startRoutine(drain()); }

 private:
  Routine drain();
};

// 手动上下, "hand moves up and down": a pointer hand bobs until it is first hidden.
class ShouDong_SX : public BenchComponent {
 protected:
  void start() override { startRoutine(bob()); }
  void update() override;

 private:
  Routine bob();
};

// Plays a flip-book on the desk when P is pressed.
class TYS : public BenchComponent {
 public:
  std::array<MeshPtr, 10> TYSS;  // The frames.

 protected:
  void update() override;

 private:
  Routine play();
};

// A display of two digits and four decimals.
class Num : public Component {
 public:
  std::array<Ref<MeshRenderer>, 7> p;  // The places from the tens on; the last is never drawn,
  Ref<MeshRenderer> dian1;             // nor is the decimal point (点).
  std::array<MeshPtr, 14> tarr;        // Glyphs: the digits, a blank, and three for the rest pattern.

  void show();             // The rest pattern.
  void ber(float Number);  // Clamped to what the places can show.

 protected:
  void start() override { show(); }
};

}  // namespace waterlab::alkalinity
