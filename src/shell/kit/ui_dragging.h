#pragma once

#include "engine/input/pointer_router.h"
#include "engine/ui/ui_rect.h"

namespace waterlab::shell {

// A handle, anchored at the middle of its canvas, that is dragged with the pointer and takes another
// rectangle along.
class DragRectT : public Component, public PointerHandler {
 public:
  Ref<UiRect> targetRectT_;
  Vec2 v3Distance{0};       // From that rectangle to the handle; measured on every enabling.
  bool isSetIndex = false;  // Dragging brings that rectangle to the front.

  void onDrag() override;

 protected:
  void onEnable() override;
};

using Tuo = DragRectT;  // 拖, "drag".

// Sticks to the pointer while it is pressed.
class wexo_TSGS : public Component, public PointerHandler {
 public:
  bool TD_Bool = false;  // 拖动, "dragging".

  void onPointerDown() override { TD_Bool = true; }
  void onPointerUp() override { TD_Bool = false; }

 protected:
  void update() override;
};

}  // namespace waterlab::shell
