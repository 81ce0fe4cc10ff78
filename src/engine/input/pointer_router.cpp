/*
 * Delivers a frame's input to the text field with focus, to UI elements and to objects on the
 * bench. deliver finds what lies under the pointer, UI first, and looks for a bench object only if
 * no UI is hit or being pressed. Hover and press are tracked apart, so a pressed target gets its
 * drag and release even after the pointer has left it. The remembered targets are replaced before
 * their handlers are called.
 */
#include "engine/input/pointer_router.h"

#include "engine/application.h"
#include "engine/physics/raycast.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"

namespace waterlab {
namespace {

// By index: a handler may add components.
void send(Node* object, void (Component::*event)()) {
  // A null object ends the loop at once, so callers need not check. Each call is guarded by
  // itself.
  for (std::size_t i = 0; object && i < object->components().size(); ++i)
    object->scene().guarded([&] { (object->components()[i].get()->*event)(); });
}

void send(Node* element, void (PointerHandler::*event)()) {
  for (std::size_t i = 0; element && i < element->components().size(); ++i) {
    Component* component = element->components()[i].get();
    auto* handler = dynamic_cast<PointerHandler*>(component);
    // Only enabled handlers are called here, unlike in the overload for bench events.
    if (handler && component->enabled()) element->scene().guarded([&] { (handler->*event)(); });
  }
}

Node* nearestHandler(Node* element) {
  while (element && !element->tryGet<PointerHandler>()) element = element->parent();
  return element;
}

}  // namespace

Node* PointerRouter::uiAt(Vec2 point) const {
  Node* topmost = nullptr;
  // Later top-level canvases cover earlier ones, so the last hit counts.
  for (auto& top : app_.scene().root().children()) {
    const auto* canvas = top->tryGet<Canvas>();
    if (Node* element = canvas && canvas->live() ? canvas->elementAt(point) : nullptr) topmost = element;
  }
  return topmost;
}

void PointerRouter::deliver() {
  const Input& input = app_.input();
  // Only bench presses are tested here; for presses on UI, pressUi decides where the focus goes.
  if (focused_ && (!focused_->live() || input.primary().down || input.secondary().down)) focus(nullptr);
  for (const InputEvent& event : input.typed())
    if (focused_) focused()->type(event);

  Node* element = input.pointerPresent() ? uiAt(input.pointer()) : nullptr;
  hoverUi(element);
  // Hovering concerns the element and all its ancestors, a press only the nearest one with a
  // handler.
  pressUi(nearestHandler(element));

  // A press that began on UI shuts the bench out through the frame of its release, even if it
  // slides off the UI.
  const bool overBench = input.pointerPresent() && !element && !input.uiPress().held && !input.uiPress().up;
  Node* object = overBench ? pick(app_.scene(), input.pointer()).node.get() : nullptr;
  hoverBench(object);
  pressBench(object);
}

void PointerRouter::hoverUi(Node* element) {
  std::vector<Ref<Node>> chain;
  for (; element; element = element->parent()) chain.emplace_back(element);
  const auto lacks = [](const auto& list, const Ref<Node>& node) {
    return std::find(list.begin(), list.end(), node) == list.end();
  };
  // Comparing the two chains leaves shared ancestors alone: going from a button to its panel sends
  // an exit to the button and nothing to the panel.
  const std::vector<Ref<Node>> before = std::exchange(hoveredUi_, chain);
  for (const Ref<Node>& node : before)
    if (lacks(chain, node)) send(node.get(), &PointerHandler::onPointerExit);
  for (const Ref<Node>& node : chain)
    if (lacks(before, node)) send(node.get(), &PointerHandler::onPointerEnter);
}

void PointerRouter::pressUi(Node* element) {
  const Input& input = app_.input();
  if (input.uiPress().down) {
    // A press on UI without a text field takes the focus away.
    focus(element ? element->tryGet<InputField>() : nullptr);
    pressedUi_ = element;
    lastDragPoint_ = input.pointer();
    send(element, &PointerHandler::onPointerDown);
  } else if (pressedUi_ && (!input.uiPress().held || !pressedUi_->shown())) {
    Node* pressed = std::exchange(pressedUi_, {}).get();
    send(pressed, &PointerHandler::onPointerUp);
    // The release goes out wherever the pointer is, but a click needs it to be still over the
    // pressed element.
    if (pressed == element && !input.cancelled()) send(pressed, &PointerHandler::onClick);
  } else if (std::exchange(lastDragPoint_, input.pointer()) != input.pointer()) {
    // Sent only when the pointer has moved since the last look.
    send(pressedUi_.get(), &PointerHandler::onDrag);
  }
}

void PointerRouter::hoverBench(Node* object) {
  if (object != hoveredObject_.get()) {
    send(std::exchange(hoveredObject_, object).get(), &Component::onMouseExit);
    send(object, &Component::onMouseEnter);
  }
  // Also sent in the frame of entering, after the enter.
  send(object, &Component::onMouseOver);
}

void PointerRouter::pressBench(Node* object) {
  const ButtonState& button = app_.input().primary();
  if (button.down) {
    pressedObject_ = object;
    send(object, &Component::onMouseDown);
  } else if (pressedObject_ && (!button.held || !pressedObject_->shown())) {
    // A hidden object is let go as well, though the button is still held.
    send(std::exchange(pressedObject_, {}).get(), &Component::onMouseUp);
  } else {
    // Sent in each later frame of the hold, whether or not the pointer moved.
    send(pressedObject_.get(), &Component::onMouseDrag);
  }
}

// The cast holds because focus stores nothing but an InputField.
InputField* PointerRouter::focused() const { return static_cast<InputField*>(focused_.get()); }

// Going straight from one field to another reports only the new beginTyping, with no endTyping
// between.
void PointerRouter::focus(InputField* field) {
  if (field)
    app_.host().beginTyping(field->node().get<UiRect>().screenRect());
  else if (focused_)
    app_.host().endTyping();
  focused_ = field;
}

// Focus goes first, so the host hears that typing has ended. The other targets are forgotten
// without an exit or a release.
void PointerRouter::reset() {
  focus(nullptr);
  hoveredUi_.clear();
  pressedUi_ = hoveredObject_ = pressedObject_ = {};
}

}  // namespace waterlab
