#pragma once

#include "alkalinity/bench_component.h"

namespace waterlab::alkalinity {

// 转动滴定管: turns the stopcock by dragging and lets the burette drip. It lies on "Main Camera" before the
// controller, whose ray must already meet the flask model that this has exchanged.
class ZD_DDG : public BenchComponent {
 protected:
  void update() override;

 private:
  void press(const std::string& name);

  bool Yes = false;  // The stopcock is being dragged.
};

}  // namespace waterlab::alkalinity
