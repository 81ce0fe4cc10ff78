#pragma once

#include "engine/core/node.h"

namespace waterlab::shell {

// A pinch scales the object.
class FingerTouch : public Component {
 protected:
  void update() override;

 private:
  float lastGap_ = 0;  // Between the two fingers, in pixels.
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
