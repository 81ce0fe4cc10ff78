#pragma once

#include "engine/input/pointer_router.h"

namespace waterlab::shell {

// 切换, "switch": a menu button that loads the experiment that belongs to its object's name, and shows that
// experiment's picture while the pointer is over it.
class HX_QH : public Component, public PointerHandler {
 public:
  void onPointerDown() override;
  void onPointerEnter() override { showPicture(true); }
  void onPointerExit() override { showPicture(false); }

 protected:
  void start() override { canvas_Wexo = find("Canvas"); }

 private:
  void showPicture(bool shown);

  Ref<Node> canvas_Wexo;  // The pictures are found under it.
};

// 主, "main": the menu item of the total-alkalinity experiment.
class zhu : public Component {
 public:
  void jianduCD();  // 碱度测定: opens it.
};

}  // namespace waterlab::shell
