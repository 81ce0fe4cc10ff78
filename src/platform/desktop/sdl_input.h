#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input/input_event.h"

namespace waterlab::desktop {

// The engine's form of `event`, if it is input. `window` is the window's logical size.
std::optional<InputEvent> translate(const SDL_Event& event, Vec2 window);

}  // namespace waterlab::desktop
