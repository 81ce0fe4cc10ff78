#pragma once

#include "spectro/bench/bench.h"

namespace waterlab::spectro {

// 溶液, "solution": a tube or bottle that has a cap.
class RongYei : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;
  bool Bool_GaiZi = false;  // 盖子: the cap is off.
  void onMouseDown() override { report(Bool_GaiZi); }
};

// 盖子: a cap. A press opens or closes it, and it then stays out of reach until the steps want it again.
class GaiZi : public BenchComponent {
 public:
  // The animator's states for the kinds of cap.
  static constexpr const char* kOnBottle = "SJN";
  static constexpr const char* kOnTube = "BSG";

  GaiZi(Bench& bench, RongYei& container, const char* state)
      : BenchComponent(bench), FaparentObject(container), state_(state) {}

  void onMouseDown() override { startRoutine(turnOver()); }

 private:
  Routine turnOver();

  RongYei& FaparentObject;  // What it closes.
  const char* state_;
};

}  // namespace waterlab::spectro
