#pragma once

#include <string>

#include "engine/core/math.h"

namespace waterlab {

// Letters and digits are their upper-case ASCII codes: `keyOf('A')`.
enum class Key {
  None,
  Backspace,
  Delete,
  Tab,
  Return,
  Escape,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Shift,
  Space = ' '
};

constexpr Key keyOf(char character) { return Key(character); }

enum class MouseButton { Primary, Secondary };

// What a person does, as the platform reports it. Positions are logical pixels from the bottom left.
struct InputEvent {
  enum class Kind {
    MouseMove,
    MouseDown,
    MouseUp,
    Wheel,
    TouchDown,
    TouchMove,
    TouchUp,
    KeyDown,
    KeyUp,
    Text,
    FocusLost
  };

  Kind kind;
  Vec2 position{0};
  MouseButton button = MouseButton::Primary;
  int finger = 0;
  float notches = 0;  // Of the wheel; positive is away from the user.
  Key key = Key::None;
  std::string text;
};

}  // namespace waterlab
