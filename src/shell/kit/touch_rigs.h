#pragma once

#include <optional>

#include "engine/core/node.h"

namespace waterlab::shell {

// A pinch scales the object.
class FingerTouch : public Component {
 protected:
  void update() override;
  void onDisable() override { lastGap_.reset(); }

 private:
  // Between the two fingers, in pixels, as last measured. Fingers that came down while this was off are
  // measured once before they scale anything.
  std::optional<float> lastGap_;
};

// One finger held for two seconds drags the object. Beside a FingerTouch, which rests meanwhile.
class zhuan : public Component {
 protected:
  void update() override;

 private:
  Routine ie();

  int framesHeld_ = 0;
};

}  // namespace waterlab::shell
