/*
 * Turns queued platform events into button, pointer, touch and key state that holds for one frame.
 * beginFrame clears what lasts a single frame, handles events up to the first press or release,
 * and then lets the mouse stand in for fingers or two fingers for the mouse. pointerHolds_
 * remembers which button a press went to, so its release reaches the same one wherever the pointer
 * is by then. Real fingers live in fingers_, while touches_ is the list that scenes see.
 */
#include "engine/input/input.h"

#include <utility>

namespace waterlab {
namespace {

using Kind = InputEvent::Kind;

// One scale for both directions, wheel to pinch and pinch to wheel.
constexpr float kPinchPixelsPerNotch = 80;

// A held button reports no second down, so mouseFromTwoFingers can call this in every frame.
void press(ButtonState& button) {
  button.down |= !button.held;
  button.held = true;
}

// Releasing twice in a frame is harmless to the flags: the second call finds nothing held and
// leaves up as it is.
void release(ButtonState& button) {
  button.up |= button.held;
  button.held = false;
}

Touch* fingerOf(std::vector<Touch>& fingers, const InputEvent& event) {
  for (Touch& touch : fingers)
    if (touch.finger == event.finger) return &touch;
  return nullptr;
}

}  // namespace

void Input::beginFrame(const std::function<bool(Vec2)>& isOverUi, bool typing) {
  clearFrame();
  // A press or release ends the frame's share of the queue, so each is seen alone and where it happened.
  for (bool more = true; more && !queue_.empty(); queue_.pop_front())
    more = handle(queue_.front(), isOverUi, typing);
  // A finger may land far from the pointer's last place, and that jump is no drag. Drags on UI
  // must not move the bench either.
  if (primary_.down || secondary_.down || uiPress_.held) movement_ = {0, 0};

  touches_ = fingers_;
  if (mapping.mouseActsAsFingers && lastUsedMouse_ && fingers_.empty()) fingersFromMouse();
  if (mapping.twoFingersActAsMouse && fingers_.size() == 2) mouseFromTwoFingers();
}

void Input::clearFrame() {
  for (ButtonState* button : {&primary_, &secondary_, &uiPress_}) button->down = button->up = false;
  movement_ = {0, 0};
  notches_ = 0;
  cancelled_ = false;
  pressedKeys_.clear();
  typed_.clear();
  // An ended touch has had its one frame. The others start the new frame at rest, with no delta.
  std::erase_if(fingers_, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
  for (Touch& touch : fingers_) touch = {touch.finger, touch.position, {0, 0}, Touch::Phase::Stationary};
  // Runs before the frame's events, so the pointer is still present in the frame of the lift and
  // the release can be delivered there.
  if (!lastUsedMouse_ && !pointerFinger_) pointerPresent_ = false;  // A lifted finger hovers over nothing.
}

bool Input::handle(const InputEvent& event, const std::function<bool(Vec2)>& isOverUi, bool typing) {
  const bool left = event.button == MouseButton::Primary;
  switch (event.kind) {
    case Kind::MouseMove:
    case Kind::MouseDown:
    case Kind::MouseUp:
    case Kind::Wheel:
      // While a finger is the pointer, the mouse may not pull it away.
      if (pointerFinger_) return true;
      lastUsedMouse_ = true;
      movePointer(event.position);
      if (event.kind == Kind::MouseUp) left ? releasePointer() : release(secondary_);
      if (event.kind == Kind::MouseDown && left) pressPointer(isOverUi(pointer_));
      if (event.kind == Kind::MouseDown && !left && !isOverUi(pointer_)) press(secondary_);
      if (event.kind == Kind::Wheel && !isOverUi(pointer_)) notches_ += event.notches;
      return event.kind == Kind::MouseMove || event.kind == Kind::Wheel;
    case Kind::TouchDown:
      touchDown(event, isOverUi(event.position));
      return false;
    case Kind::TouchMove:
      touchMove(event);
      return true;
    case Kind::TouchUp:
      touchUp(event);
      return false;
    case Kind::KeyDown:
    case Kind::KeyUp:
    case Kind::Text:
      keyEvent(event, typing);
      // Outside a text field a key press ends the frame's share, so its release falls in a later
      // frame. Typing goes through without such a stop.
      return typing || event.kind != Kind::KeyDown;
    case Kind::FocusLost:
      loseFocus();
      return false;
  }
  return true;
}

void Input::movePointer(Vec2 position) {
  // The first position after an absence has nothing to be measured from and counts as no movement.
  if (pointerPresent_) movement_ += position - pointer_;
  pointer_ = position;
  pointerPresent_ = true;
}

void Input::pressPointer(bool overUi) {
  if (pointerHolds_) return;
  // Only a press on the bench uses up the armed right click; one on UI leaves it armed.
  pointerHolds_ = overUi ? &uiPress_ : std::exchange(nextPressSecondary_, false) ? &secondary_ : &primary_;
  press(*pointerHolds_);
}

void Input::releasePointer() {
  if (pointerHolds_) release(*std::exchange(pointerHolds_, nullptr));
}

void Input::touchDown(const InputEvent& event, bool overUi) {
  touchScreenUsed_ = true;
  if (fingerOf(fingers_, event) || uiPress_.held) return;
  if (fingers_.empty() && !pointerHolds_) {
    lastUsedMouse_ = false;
    pointerFinger_ = event.finger;
    movePointer(event.position);
    pressPointer(overUi);
    // A finger that begins on UI stays out of fingers_, so the bench cannot poll it.
    if (overUi) return;
  } else {
    releasePointer();  // A second finger turns the press into a gesture.
    pointerFinger_.reset();
  }
  fingers_.push_back({event.finger, event.position});
}

void Input::touchMove(const InputEvent& event) {
  if (pointerFinger_ == event.finger) movePointer(event.position);
  if (Touch* touch = fingerOf(fingers_, event)) {
    // Adds up the moves of one frame: from 10 to 14 to 20 gives a delta of 10.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = Touch::Phase::Moved;
  }
}

void Input::touchUp(const InputEvent& event) {
  // The last stretch is counted first, since it sets the phase to Moved and Ended must win.
  touchMove(event);
  if (Touch* touch = fingerOf(fingers_, event)) {
    touch->phase = Touch::Phase::Ended;
    // Ends the right-button drag that two fingers were holding.
    release(secondary_);
  }
  if (pointerFinger_ == event.finger) {
    releasePointer();
    pointerFinger_.reset();
  }
}

void Input::keyEvent(const InputEvent& event, bool typing) {
  // Kept apart from heldKeys_, which takes in no keys while a field is being typed in.
  if (event.key == Key::Shift) shiftHeld_ = event.kind == Kind::KeyDown;
  // Releases count during typing too, or a key held when the field took the keyboard would stay
  // held.
  if (event.kind == Kind::KeyUp)
    heldKeys_.erase(event.key);
  else if (typing)
    typed_.push_back(event);
  else if (event.kind == Kind::KeyDown && heldKeys_.insert(event.key).second)
    pressedKeys_.insert(event.key);
}

// Everything held ends here without waiting for releases. cancelled_ tells the UI not to take this
// for a click.
void Input::loseFocus() {
  releasePointer();
  release(secondary_);
  for (Touch& touch : fingers_) touch.phase = Touch::Phase::Ended;
  pointerFinger_.reset();
  heldKeys_.clear();
  shiftHeld_ = pointerPresent_ = false;
  cancelled_ = true;
}

void Input::fingersFromMouse() {
  // Each step of a pinch takes two frames, landing and spreading by at most three notches. Five
  // notches land 800 pixels apart, spread to 1040, land at 800 again and spread by the other two
  // to 960. As three notches are only 240 pixels, a closing pinch never makes the fingers cross.
  pinchNotches_ += notches_;
  if (pinchNotches_ != 0) {
    // Two fingers land in one frame, and spread in the next. They start far enough apart to close as well.
    constexpr float kGap = 10 * kPinchPixelsPerNotch;
    const float notches = pinchBegun_ ? std::clamp(pinchNotches_, -3.f, 3.f) : 0;
    const Vec2 spread{notches * kPinchPixelsPerNotch, 0};
    const Touch::Phase phase = pinchBegun_ ? Touch::Phase::Moved : Touch::Phase::Began;
    touches_ = {{0, pointer_, {0, 0}, phase}, {1, pointer_ + Vec2{kGap, 0} + spread, spread, phase}};
    pinchNotches_ -= notches;
    pinchBegun_ = !pinchBegun_;
    return;
  }
  pinchBegun_ = false;
  // Down is tested first because a button that has just gone down is held as well.
  if (primary_.down || secondary_.down)
    touches_ = {{0, pointer_}};
  else if (primary_.held || secondary_.held)
    touches_ = {
        {0, pointer_, movement_, movement_ == Vec2{0} ? Touch::Phase::Stationary : Touch::Phase::Moved}};
  else if (primary_.up || secondary_.up)
    touches_ = {{0, pointer_, movement_, Touch::Phase::Ended}};
}

void Input::mouseFromTwoFingers() {
  const Touch &a = fingers_[0], &b = fingers_[1];
  // A lifted finger stays listed for one frame. Going on would press the right button again just
  // after touchUp released it.
  if (a.phase == Touch::Phase::Ended || b.phase == Touch::Phase::Ended) return;
  press(secondary_);
  movement_ = (a.delta + b.delta) / 2.f;
  // Taking off the deltas gives last frame's gap: from 200 to 280 pixels is one notch.
  const float before = glm::distance(a.position - a.delta, b.position - b.delta);
  notches_ += (glm::distance(a.position, b.position) - before) / kPinchPixelsPerNotch;
}

// Buttons drop without reporting an up. Events still queued and the pointer's position are kept.
void Input::reset() {
  mapping = {};
  primary_ = secondary_ = uiPress_ = {};
  pointerHolds_ = nullptr;
  pointerFinger_.reset();
  fingers_.clear();
  touches_.clear();
  heldKeys_.clear();
  pinchNotches_ = 0;
  nextPressSecondary_ = false;
}

}  // namespace waterlab
