/*
 * Passes a click on to the listeners, each run under the scene's guard; a Toggle flips first, so
 * they read the new state.
 */
#include "engine/ui/button.h"

#include "engine/core/scene.h"
#include "engine/ui/image.h"

namespace waterlab {

Button& Button::addListener(std::function<void()> listener) {
  listeners_.push_back(std::move(listener));
  return *this;
}

void Button::onClick() {
  // A copy: a listener may add listeners.
  for (const auto& listener : std::vector(listeners_)) scene().guarded(listener);
}

void Button::shade(float amount) {
  if (auto* image = node().tryGet<Image>()) image->shade = amount;
}

void Toggle::onClick() {
  isOn = !isOn;
  Button::onClick();
}

// Polled, so that code may also set isOn directly.
void Toggle::lateUpdate() {
  if (checkmark) checkmark->setActive(isOn);
}

}  // namespace waterlab
