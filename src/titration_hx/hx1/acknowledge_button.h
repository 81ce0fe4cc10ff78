#pragma once

#include "engine/input/pointer_router.h"
#include "titration_hx/common/titration_component.h"

namespace waterlab::hx {

// 我知道, "I know": begins the experiment, goes on to the iodide, and ends the experiment.
class WoZhiDao : public TitrationComponent, public PointerHandler {
 public:
  void onPointerDown() override;

 private:
  void tidyUp();
};

}  // namespace waterlab::hx
