/*
 * Turns one SDL event into one engine event, or into nothing if the engine has no use for it. SDL
 * measures y from the top of the window and the engine from the bottom, so positions are flipped
 * here. Keys and typed text stay apart: one key press may give both a KeyDown and a Text.
 */
#include "sdl_input.h"

#include <map>

namespace waterlab::desktop {
namespace {

using Kind = InputEvent::Kind;

Key keyFrom(SDL_Keycode code) {
  static const std::map<SDL_Keycode, Key> named{
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},   {SDLK_TAB, Key::Tab},
      {SDLK_RETURN, Key::Return},       {SDLK_KP_ENTER, Key::Return}, {SDLK_ESCAPE, Key::Escape},
      {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},     {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},           {SDLK_HOME, Key::Home},       {SDLK_END, Key::End},
      {SDLK_LSHIFT, Key::Shift},        {SDLK_RSHIFT, Key::Shift}};
  if (const auto entry = named.find(code); entry != named.end()) return entry->second;
  // SDL's codes for printable keys are their characters, with letters in lower case, so 'a' is
  // looked up as 'A'. The range is checked before the cast, since other codes do not fit in a
  // char.
  return code >= ' ' && code <= 'z' ? keyOf(char(SDL_toupper(code))) : Key::None;
}

}  // namespace

std::optional<InputEvent> translate(const SDL_Event& event, Vec2 window) {
  // Aims at the middle of the pixel: in a window 800 high, row 0 becomes 799.5 and row 799 becomes
  // 0.5.
  const auto pixel = [&](int x, int y) { return Vec2{float(x) + 0.5f, window.y - float(y) - 0.5f}; };
  const auto touch = [&](Kind kind) {
    // SDL gives touches as fractions of the window, so y 0.25 of 800 becomes 600.
    return InputEvent{.kind = kind,
                      .position = Vec2{event.tfinger.x, 1 - event.tfinger.y} * window,
                      .finger = int(event.tfinger.fingerId)};
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return InputEvent{Kind::MouseMove, pixel(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
      return InputEvent{
          event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp,
          pixel(event.button.x, event.button.y),
          event.button.button == SDL_BUTTON_LEFT ? MouseButton::Primary : MouseButton::Secondary};
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      // The position is asked for separately, as the mouse's current one.
      SDL_GetMouseState(&x, &y);
      return InputEvent{.kind = Kind::Wheel, .position = pixel(x, y), .notches = event.wheel.preciseY};
    }
    case SDL_FINGERDOWN:
      return touch(Kind::TouchDown);
    case SDL_FINGERMOTION:
      return touch(Kind::TouchMove);
    case SDL_FINGERUP:
      return touch(Kind::TouchUp);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return InputEvent{.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp,
                        .key = keyFrom(event.key.keysym.sym)};
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      // Once the focus is gone, the release of a held key may go to another window.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{Kind::FocusLost};
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace waterlab::desktop
