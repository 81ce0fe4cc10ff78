#pragma once

#include "engine/ui/button.h"

// Components that switch whole sets of objects.
namespace waterlab::shell {

using ObjectSet = std::vector<Ref<Node>>;

inline void setActive(const ObjectSet& objects, bool active) {
  for (const Ref<Node>& object : objects) object->setActive(active);
}

class OnEnable_Open : public Component {
 public:
  ObjectSet kaiqi;   // 开启: shown on every enabling.
  ObjectSet guanBi;  // 关闭: hidden then.

 protected:
  void onEnable() override {
    setActive(kaiqi, true);
    setActive(guanBi, false);
  }
};

// Beside a Toggle.
class Toggle_Open : public Component {
 public:
  ObjectSet DaKai;   // 打开: shown while it is on.
  ObjectSet GuanBi;  // 关闭: shown while it is off.

 protected:
  void update() override {
    const bool on = node().get<Toggle>().isOn;
    setActive(DaKai, on);
    setActive(GuanBi, !on);
  }
};

// Keeps its object through every scene load.
class DontDectory : public Component {
 protected:
  void onLoad() override { node().keepAcrossLoads(); }
};

}  // namespace waterlab::shell
