#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "spectro/bench/bench.h"

// What holds liquid and what pours it. A liquid's level is its vertical texture offset: the lower, the
// fuller.
namespace waterlab::spectro {

// 比色管: a comparison tube.
class BiSeGuan : public BenchComponent, public HoldRepeat {
 public:
  using BenchComponent::BenchComponent;

  // Microlitres of one solution.
  struct Amount {
    float target = 0;
    float added = 0;
  };
  std::array<Amount, 3> amounts;  // By Solution.

  Ref<MeshRenderer> Cylinder001;  // The liquid.
  bool CaoZuo = false;            // 操作: the tube being worked on.
  bool ChunShuiMan = false;       // 纯水满: filled to the mark.
  bool YaoHuang = false;          // 摇晃: shaken.
  bool JiaShui = false;           // 加水: held over a cuvette.
  bool Dian = false;              // 点: a press pours.

  float& level() const { return Cylinder001->material.textureOffset.y; }
  bool pouring() const { return isDown && mayPour(); }

  // 添加纯水: one step of filling with pure water or sample.
  void TianJiaChunShui();

  void onMouseDown() override;
  void onMouseUp() override;
  void onMouseExit() override { onMouseUp(); }

 protected:
  void update() override;

 private:
  bool mayPour() const { return ASS.BuShu == Step::Measuring && Dian && JiaShui; }
};

// 比色皿: a cuvette. It is washed with pure water, rinsed with a tube's liquid, and then filled with that.
class BiSeMin : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;
  static constexpr float kEmpty = 0.5f;

  Ref<MeshRenderer> Cylinder001;  // The liquid.
  Ref<Node> GBChunShuiWeiZhi;     // 纯水位置: the pure-water bottle's place.
  bool CaoZuo = false;            // 操作: on the bench, in use.
  bool ChunShui = false;          // 纯水: washed.
  bool ChunShuiMan = false;       // 满, "full": of pure water.
  bool ShiRun = false;            // 湿润: rinsed.
  bool ShiRunMan = false;         // Full of the rinse.
  bool ShiJi = false;             // 试剂: holds the liquid to be measured.
  bool ShiJiMan = false;          // Full of it.
  bool moving = false;

  float& level() const { return Cylinder001->material.textureOffset.y; }
  bool readyToMeasure() const { return ChunShui && ShiRun && ShiJi; }

  // 加水: one step of the wash, of the rinse, and of the filling.
  void JiaShui();
  void JiaShui1();
  void JiaShui2();

  void onMouseDown() override { report(); }

 private:
  bool fillsUp(bool& full);
};

// 纯水: the pure-water bottle. One press takes it, and holding it then pours.
class ChunShui : public BenchComponent, public HoldRepeat {
 public:
  using BenchComponent::BenchComponent;

  bool Dian = false;     // 点: it may be taken.
  bool KG = false;       // 开关, "switch": it has been taken.
  bool JiaShui = false;  // 加水: it may pour.

  void disarm() { Dian = JiaShui = KG = false; }

  void onMouseDown() override;
  void onMouseUp() override;
  void onMouseExit() override { onMouseUp(); }

 protected:
  void update() override;

 private:
  bool inUse() const { return Dian && (ASS.BuShu == Step::Water || ASS.BuShu == Step::Measuring); }
};

// 水样: the sample bottle. Once it is over the tube it pours by itself.
class ShuiYang : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;

  bool Dian = false;    // 点: it may be taken.
  bool KG = false;      // 开关, "switch": it has been taken.
  bool isDown = false;  // Pouring.

  void onMouseDown() override;

 protected:
  void update() override;
};

}  // namespace waterlab::spectro
