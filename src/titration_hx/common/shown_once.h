#pragma once

#include "titration_hx/common/titration_component.h"

// Components that play one routine when their object is first shown.
namespace waterlab::hx {

// 洗耳球, 液面: the bulb draws liquid up a pipette and it is set to the mark. Sits on the liquid.
class XSQ_YM : public TitrationComponent {
 protected:
  void start() override;

 private:
  Routine ie();
  void swapForStillLiquid();

  float shu = 0;  // 数, "number": the level.
};

// 锥形瓶, 液面: a flask fills. Sits on the liquid.
class ZXP_B_YM : public TitrationComponent {
 protected:
  void start() override { startRoutine(levelLoop({shu, -0.02f, node()}, 19, 0.05f)); }

 private:
  float shu = 0.4f;  // The level.
};

// 水瓶, "water bottle": ends the burette's pure-water rinse and turns the camera back to the burette.
class ShuiPing_SSDDG : public TitrationComponent {
 protected:
  void start() override;

 private:
  Routine bringBuretteBack();

  Ref<Node> Wexo_Camera;
};

}  // namespace waterlab::hx
