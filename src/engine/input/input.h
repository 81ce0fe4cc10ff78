#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "engine/input/input_event.h"

namespace waterlab {

struct ButtonState {
  bool held = false;
  bool down = false;  // Went down in this frame.
  bool up = false;    // Went up in this frame; never in the frame in which it went down.
};

struct Touch {
  enum class Phase { Began, Moved, Stationary, Ended };
  int finger = 0;
  Vec2 position{0};
  Vec2 delta{0};
  Phase phase = Phase::Began;
};

// How a scene lets one kind of device stand in for the other. The logic does not know of it.
struct InputMapping {
  bool mouseActsAsFingers = false;    // A drag with either button is one touch, the wheel a pinch.
  bool twoFingersActAsMouse = false;  // A two-finger drag holds the right button, a pinch is the wheel.
  float axisPerPixel = 0.1f;
};

// Turns the platform's events into the state of one frame. What begins on UI is kept from everything that
// the bench can poll.
class Input {
 public:
  InputMapping mapping;

  void push(InputEvent event) { queue_.push_back(std::move(event)); }
  void beginFrame(const std::function<bool(Vec2)>& isOverUi, bool typing);

  // Drops every gesture and the mapping.
  void reset();

  // The mouse, or the first finger.
  Vec2 pointer() const { return pointer_; }
  bool pointerPresent() const { return pointerPresent_; }
  const ButtonState& primary() const { return primary_; }
  const ButtonState& secondary() const { return secondary_; }
  float mouseX() const { return movement_.x * mapping.axisPerPixel; }
  float mouseY() const { return movement_.y * mapping.axisPerPixel; }
  float mouseScrollWheel() const { return notches_ * kAxisPerNotch; }
  const std::vector<Touch>& touches() const { return touches_; }
  bool keyHeld(Key key) const { return heldKeys_.contains(key); }
  bool keyDown(Key key) const { return pressedKeys_.contains(key); }

  // Makes the next press on the bench a right click, with no left press before it.
  void setNextPressSecondary(bool armed) { nextPressSecondary_ = armed; }
  bool nextPressSecondary() const { return nextPressSecondary_; }
  bool touchScreenUsed() const { return touchScreenUsed_; }

  // For the UI: the press that began on it, and the keys and text meant for the field that has the keyboard.
  const ButtonState& uiPress() const { return uiPress_; }
  const std::vector<InputEvent>& typed() const { return typed_; }
  bool shiftHeld() const { return shiftHeld_; }
  bool cancelled() const { return cancelled_; }  // This frame's releases come from a loss of focus.

 private:
  static constexpr float kAxisPerNotch = 0.1f;

  void clearFrame();
  bool handle(const InputEvent& event, const std::function<bool(Vec2)>& isOverUi, bool typing);
  void movePointer(Vec2 position);
  void pressPointer(bool overUi);
  void releasePointer();
  void touchDown(const InputEvent& event, bool overUi);
  void touchMove(const InputEvent& event);
  void touchUp(const InputEvent& event);
  void keyEvent(const InputEvent& event, bool typing);
  void loseFocus();
  void fingersFromMouse();
  void mouseFromTwoFingers();

  std::deque<InputEvent> queue_;
  Vec2 pointer_{0};
  Vec2 movement_{0};
  float notches_ = 0;
  ButtonState primary_, secondary_, uiPress_;
  ButtonState* pointerHolds_ = nullptr;  // What the left button or the first finger is pressing.
  std::optional<int> pointerFinger_;
  std::vector<Touch> fingers_;  // Real ones that began on the bench.
  std::vector<Touch> touches_;  // Those, or the ones that the mouse stands in for.
  float pinchNotches_ = 0;
  bool pinchBegun_ = false;
  std::set<Key> heldKeys_, pressedKeys_;
  std::vector<InputEvent> typed_;
  bool pointerPresent_ = false;
  bool lastUsedMouse_ = false;
  bool nextPressSecondary_ = false;
  bool touchScreenUsed_ = false;
  bool shiftHeld_ = false;
  bool cancelled_ = false;
};

}  // namespace waterlab
