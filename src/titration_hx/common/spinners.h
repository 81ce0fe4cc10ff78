#pragma once

#include "engine/core/node.h"
#include "engine/input/input.h"

namespace waterlab::hx {

// Swirls a flask (GKP) at the sink (SC).
class GKP_SC_F : public Component {
 protected:
  void update() override { node().rotate(name() == "JiShui_GKP_SC_F2_F" ? 2.5f : 10.f, kUp); }
};

// 清洗吸量管: rolls a slanting pipette while it is washed.
class QXXLG : public Component {
 protected:
  void update() override { node().local.rotation = euler(45, 0, shu += 3); }

 private:
  float shu = 90;  // 数, "number": the roll.
};

// 控制, "control": one finger tips the object about the world's x axis.
class HX0_KongZhi : public Component {
 protected:
  void lateUpdate() override {
    if (input().touches().size() == 1) node().rotateInWorld(-input().touches()[0].delta.y / 4, kRight);
  }
};

}  // namespace waterlab::hx
