#pragma once

#include "spectro/bench/bench.h"

// Things that do nothing but report a press.
namespace waterlab::spectro {

// 通用, "generic": the tip box, the tube rack and the pure-water bottle's place.
class TongYong : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;
  void onMouseDown() override;
};

// 比色皿盒子: the cuvette box.
using BiSeMinHeZi = TongYong;

// 位置, "place": where the pipette gun is put down. It reports once.
class WeiZhi : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;
  bool KG = false;  // 开关, "switch": used up.
  void onMouseDown() override;
};

// 点击, "click": reports every press, as a toggle if `BoolMoShi` is set.
class DianJi : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;
  bool BoolMoShi = false;  // 模式, "mode".
  bool KG = false;         // The toggled state; otherwise, pressed before.
  void onMouseDown() override;
};

// 桌面: the bench top. It reports when there is something to put down.
class ZuoMian : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;
  void onMouseDown() override;
};

}  // namespace waterlab::spectro
