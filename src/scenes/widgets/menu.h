#pragma once

#include "scenes/widgets/theme.h"

namespace waterlab::scenes {

inline constexpr float kMenuButtonWidth = 104;

// The button "菜单" in the top right corner, and the list "MenuItems" that it opens. Choosing an item closes
// the list. Make it last, so that it lies over the panels.
class ExperimentMenu {
 public:
  // `toggle` opens and closes the list, if that is to be done otherwise than by showing and hiding it.
  explicit ExperimentMenu(Node& canvas, std::function<void()> toggle = {});

  Node& list() const { return list_; }

  // The item's object is named by its caption.
  Button& item(const std::string& caption, std::function<void()> action = {});

 private:
  Node& list_;
  std::function<void()> toggle_;
};

}  // namespace waterlab::scenes
