#pragma once

#include <vector>

#include "engine/core/node.h"

namespace waterlab {

class InputField;

// Mixed into a Component on a UI element. A press goes to the nearest element, from the one that was hit
// upwards, that has a handler; entering and leaving reach all of them.
class PointerHandler {
 public:
  virtual void onPointerEnter() {}
  virtual void onPointerExit() {}
  virtual void onPointerDown() {}
  virtual void onDrag() {}
  virtual void onPointerUp() {}
  virtual void onClick() {}  // Released over the element that was pressed.

 protected:
  ~PointerHandler() = default;
};

// Delivers each frame's pointer events to UI elements and colliders, and typing to the focused field.
class PointerRouter {
 public:
  explicit PointerRouter(Application& app) : app_(app) {}

  void deliver();

  // Forgets what is hovered, pressed and focused, without events.
  void reset();

  // The topmost UI element that takes the pointer at `point`, or null.
  Node* uiAt(Vec2 point) const;

  void focus(InputField* field);
  InputField* focused() const;
  bool typing() const { return bool(focused_); }

 private:
  void hoverUi(Node* element);
  void pressUi(Node* element);
  void hoverBench(Node* object);
  void pressBench(Node* object);

  Application& app_;
  std::vector<Ref<Node>> hoveredUi_;
  Ref<Node> pressedUi_, hoveredObject_, pressedObject_;
  Ref<Component> focused_;
  Vec2 lastDragPoint_{0};
};

}  // namespace waterlab
