#pragma once

#include "engine/core/node.h"

namespace waterlab::hx {

// 水滴, "drop": on an object with a FallingBody. When it lands it tells the scene's controller, goes back to
// where it was first shown and hides, ready to be shown again.
class DDG_ShuiDi : public Component {
 public:
  void onCollision(Node& other) override;

 protected:
  void start() override { gav3 = node().position(); }

  Vec3 gav3{0};  // Where it starts.
};

// A drop that leaves a copy of the controller's `SD_DDG_WY` hanging where it started.
class DDG_ShuiDi1 : public DDG_ShuiDi {
 public:
  void onCollision(Node& other) override;

 protected:
  void start() override;

 private:
  Ref<Node> SD_DDG_WY;  // The drop to copy.
};

}  // namespace waterlab::hx
