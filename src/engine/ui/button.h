#pragma once

#include "engine/input/pointer_router.h"

namespace waterlab {

// Calls its listeners on a click, and shades its element's Image under the pointer.
class Button : public Component, public PointerHandler {
 public:
  Button& addListener(std::function<void()> listener);

  void onPointerEnter() override { shade(kHoverShade); }
  void onPointerExit() override { shade(0); }
  void onPointerDown() override { shade(2 * kHoverShade); }
  void onPointerUp() override { shade(0); }
  void onClick() override;

 protected:
  void onDisable() override { shade(0); }

 private:
  static constexpr float kHoverShade = 0.08f;
  void shade(float amount);

  std::vector<std::function<void()>> listeners_;
};

// A button that flips `isOn`, and shows `checkmark` while that is set.
class Toggle : public Button {
 public:
  bool isOn = false;
  Ref<Node> checkmark;

  void onClick() override;

 protected:
  void lateUpdate() override;
};

}  // namespace waterlab
