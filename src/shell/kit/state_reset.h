#pragma once

#include "shell/kit/object_sets.h"

namespace waterlab::shell {

// Remembers how its object stood when it was first shown, to put it back on request.
class ItemManage : public Component {
 public:
  // After a restore: whether the object, its animator (动画) and its box collider are on.
  bool active = false;
  bool donghuaactive = false;
  bool boxcollideractive = false;
  int a = 0;  // 1 once the pose is recorded; a UI element's never is.

  void diaoyong();  // 调用, "call": restores the object.

 protected:
  void onLoad() override;

 private:
  Pose initial_;  // World position and rotation, local scale.
};

// 初始化, "initialise": restores two lists of objects each time it is enabled.
class CSH : public Component {
 public:
  ObjectSet uigame;
  ObjectSet wutigame;  // 物体, "objects" in the room.

 protected:
  void onEnable() override;
};

}  // namespace waterlab::shell
