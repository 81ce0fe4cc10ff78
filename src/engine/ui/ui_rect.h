#pragma once

#include "engine/core/node.h"

namespace waterlab {

// Where a UI element lies in its parent, in canvas units with y up.
struct Placement {
  Vec2 anchor{0.5f};  // The point, as fractions of both rectangles, at which the two are joined.
  Vec2 offset{0};     // From the parent's anchor point to the element's.
  Vec2 size{0};       // Added to `stretch` times the parent's size.
  Vec2 stretch{0};
};

// Makes its object a rectangle of the UI. The object's position is its anchor point, so its world position is
// a position on the screen, and moving the object moves the rectangle.
class UiRect : public Component {
 public:
  explicit UiRect(const Placement& placement) : placement_(placement) {}

  // Adds a child of the UI element `parent`.
  static Node& create(Node& parent, std::string name, const Placement& placement);

  Vec2 size() const { return size_; }
  Rect localRect() const { return {-placement_.anchor * size_, size_}; }
  Rect screenRect() const;
  bool contains(Vec2 screenPoint) const;

  Vec2 anchoredPosition() const { return Vec2(node().local.position) - anchorPoint_; }
  void setAnchoredPosition(Vec2 offset) { node().local.position = {anchorPoint_ + offset, 0}; }
  void setSize(Vec2 size);

 private:
  void layOut();

  Placement placement_;
  Vec2 size_{0};
  Vec2 anchorPoint_{0};  // In the parent's space.
};

}  // namespace waterlab
