#pragma once

#include "engine/core/node.h"

namespace waterlab::shell {

// The switch: outlines its object, and up to two others without their children.
class OnMouse_OutLine : public Component {
 public:
  Ref<Node> BUT;
  Ref<Node> XiTou;  // 吸头: a pipette tip.

  void AddSet();
  void Destroy();
};

// Outlines its object while the pointer is over the object's collider.
class Specularstate : public Component {
 public:
  void onMouseEnter() override { node().get<OnMouse_OutLine>().AddSet(); }
  void onMouseExit() override { node().get<OnMouse_OutLine>().Destroy(); }

 protected:
  // Only the first switch is ever used, so one is enough.
  void onEnable() override {
    if (!node().tryGet<OnMouse_OutLine>()) node().add<OnMouse_OutLine>();
  }
};

// Remembers the name of what was last under the first finger.
class Highlightcontrol : public Component {
 public:
  std::string hitname;

 protected:
  void update() override;
};

}  // namespace waterlab::shell
