#pragma once

#include "engine/input/pointer_router.h"
#include "titration_hx/common/titration_component.h"

namespace waterlab::hx {

// 我知道, "I know": the acknowledge button, which begins and ends the experiment.
class HX0_WZD : public TitrationComponent, public PointerHandler {
 public:
  void onPointerDown() override;
};

// 操作, "operation": the menu's three panels.
class UI_CaoZuo : public TitrationComponent {
 public:
  void SYNR_HX0() { togglePanel("SYNR_HX0"); }  // 实验内容: content.
  void SYYL_HX0() { togglePanel("SYYL_HX0"); }  // 实验原理: principle.
  void SYSJ_HX0();                              // 实验数据: data; also leaves the last reading.
};

}  // namespace waterlab::hx
