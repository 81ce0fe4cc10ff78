#pragma once

#include "engine/application.h"

namespace waterlab::shell {

// 退出: quits on a press.
class TC : public Component, public PointerHandler {
 public:
  void onPointerDown() override { app().quit(); }
};

// 退出: shows some objects, then quits.
class TuiChu : public TC {
 public:
  std::vector<Ref<Node>> kai;  // 开: the objects to show.

  void onPointerDown() override {
    for (const Ref<Node>& object : kai) object->show();
    TC::onPointerDown();
  }
};

}  // namespace waterlab::shell
