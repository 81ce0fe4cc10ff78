#pragma once

#include "engine/ui/ui_rect.h"

namespace waterlab {

class UiPainter;

// Something visible on a UI element. Parents are painted before their children, siblings in their order.
class Graphic : public Component {
 public:
  bool takesPointer = false;

  virtual void paint(UiPainter& painter, Rect rect) const = 0;
};

// The top of a tree of UI elements, which covers the screen and is drawn over all cameras. It is scaled so
// that it measures at least kSmallestSize in its own units: a layout that fits that, fits every screen.
class Canvas : public Component {
 public:
  static constexpr Vec2 kSmallestSize{1200, 640};

  static Node& create(Scene& scene, std::string name);

  void fitScreen();
  Node* elementAt(Vec2 screenPoint) const;
  void paint(UiPainter& painter) const;

 protected:
  void onEnable() override { fitScreen(); }
};

}  // namespace waterlab
