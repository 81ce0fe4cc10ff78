#pragma once

#include "engine/core/node.h"
#include "engine/graphics/picture.h"

// Components that answer the pointer over their object's collider.
namespace waterlab::shell {

// 鼠标, "mouse": changes the cursor, and shows the label that belongs to its object's name.
class SBCS3 : public Component {
 public:
  PicturePtr cursorTexture;

  void onMouseEnter() override;
  void onMouseExit() override;
};

// 单击, "click": a bottle tagged "YaoPing" gives way to its opened form under "DaKai"; an object tagged
// "DongHua" starts its parent's animator.
class DanJiGameObject : public Component {
 public:
  void onMouseDown() override;
};

// A press takes the beaker from the desk, and shows its picture on the object tagged "MouseTexture".
class DeskAniMation : public Component {
 public:
  void onMouseDown() override;

 protected:
  void start() override;
};

}  // namespace waterlab::shell
