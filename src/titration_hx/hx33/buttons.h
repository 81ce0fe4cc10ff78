#pragma once

#include "engine/input/pointer_router.h"
#include "titration_hx/common/titration_component.h"

namespace waterlab::hx {

// The acknowledge button: it answers the hints that only ask to be read, and ends the experiment.
class IKnow_HX3 : public TitrationComponent, public PointerHandler {
 public:
  void onPointerDown() override;

 private:
  void goOnTo(hint::Hint next);
  void showTidyBench();
};

// 实验数据: on the menu's data button. Its press counts as recording a volume.
class SYSJ_HX3 : public TitrationComponent, public PointerHandler {
 public:
  void onPointerDown() override;
};

}  // namespace waterlab::hx
