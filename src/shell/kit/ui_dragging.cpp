/*
 * Puts UI elements at the pointer, either through drag events or by an update that follows a
 * pressed flag.
 */
#include "shell/kit/ui_dragging.h"

#include "engine/application.h"
#include "engine/ui/canvas.h"

namespace waterlab::shell {

void DragRectT::onEnable() {
  if (targetRectT_) v3Distance = node().get<UiRect>().anchoredPosition() - targetRectT_->anchoredPosition();
}

void DragRectT::onDrag() {
  const Node* canvas = &node();
  while (canvas && !canvas->tryGet<Canvas>()) canvas = canvas->parent();
  if (!canvas) return;
  // Measured from the canvas's middle, where the handle is anchored, rather than from its local
  // origin.
  const Vec2 pos = Vec2(canvas->toLocal({input().pointer(), 0})) - canvas->get<UiRect>().localRect().centre();
  node().get<UiRect>().setAnchoredPosition(pos);
  if (!targetRectT_) return;
  // With a distance of 70 measured at enabling, a handle dragged to 150 puts the other rectangle
  // at 80.
  targetRectT_->setAnchoredPosition(pos - v3Distance);
  if (isSetIndex) targetRectT_->node().moveToFront();
}

void wexo_TSGS::update() {
  if (TD_Bool && input().pointer().x < app().screenSize().x) node().setPosition({input().pointer(), 0});
}

}  // namespace waterlab::shell
