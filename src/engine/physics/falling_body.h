#pragma once

#include "engine/core/component.h"

namespace waterlab {

// Lets its object fall from rest each time it is shown, until it lands on a collider. The object's components
// then get one `onCollision`.
class FallingBody : public Component {
 protected:
  void onEnable() override;
  void fixedUpdate() override;

 private:
  float speed_ = 0;
  bool landed_ = false;
};

}  // namespace waterlab
