/*
 * Works out a rectangle's size and place from its placement and its parent's rectangle, and hands
 * a change on to the children's rectangles.
 */
#include "engine/ui/ui_rect.h"

namespace waterlab {

Node& UiRect::create(Node& parent, std::string name, const Placement& placement) {
  Node& element = parent.addChild(std::move(name), {placement.offset, 0});
  // `anchorPoint_` is still 0 here, so the first `layOut` reads the node's position as the offset.
  element.add<UiRect>(placement).layOut();
  return element;
}

Rect UiRect::screenRect() const {
  const Rect rect = localRect();
  const Bounds box = Bounds{{rect.min, 0}, {rect.max(), 0}}.transformed(node().worldMatrix());
  return {box.min, box.size()};
}

bool UiRect::contains(Vec2 screenPoint) const {
  return localRect().contains(node().toLocal({screenPoint, 0}));
}

void UiRect::setSize(Vec2 size) {
  placement_.size = size;
  layOut();
}

void UiRect::layOut() {
  const UiRect* parent = node().parent()->tryGet<UiRect>();
  const Rect frame = parent ? parent->localRect() : Rect{};
  // Must be read before `anchorPoint_` moves: at 60 with the anchor at 50, an anchor moved to 80
  // gives 90.
  const Vec2 offset = anchoredPosition();
  anchorPoint_ = frame.min + frame.size * placement_.anchor;
  setAnchoredPosition(offset);
  size_ = placement_.size + placement_.stretch * frame.size;
  for (auto& child : node().children())
    if (auto* rect = child->tryGet<UiRect>()) rect->layOut();
}

}  // namespace waterlab
