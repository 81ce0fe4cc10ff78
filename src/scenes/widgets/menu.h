#pragma once

#include "scenes/widgets/theme.h"

namespace waterlab::scenes {

inline constexpr float kMenuButtonWidth = 104;

// The button "菜单" in the top right corner, and the list "MenuItems" that it opens. Choosing an item closes
// the list. Make it last, so that it lies over the panels.
class ExperimentMenu {
 public:
  explicit ExperimentMenu(Node& canvas);

  // The item's object is named by its caption.
  Button& item(const std::string& caption, std::function<void()> action = {});

 private:
  Node& list_;
};

}  // namespace waterlab::scenes
