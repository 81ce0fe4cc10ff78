/*
 * Opens a list below the menu button and lengthens it by a row for each item added. The button and
 * the items share one toggle, so a choice closes the open list.
 */
#include "scenes/widgets/menu.h"

namespace waterlab::scenes {
namespace {

constexpr float kWidth = 170, kRow = 54, kGap = 6;

}  // namespace

using theme::kBarHeight;
using theme::kMargin;

ExperimentMenu::ExperimentMenu(Node& canvas, std::function<void()> toggle)
    : list_(box(canvas, "MenuItems", topRight(kMargin, kMargin + kBarHeight + kGap, kWidth, kGap)).hide()),
      toggle_(std::move(toggle)) {
  // The closures hold the list's node, not `this`, so they do not depend on the ExperimentMenu
  // object staying alive.
  if (!toggle_) toggle_ = [&list = list_] { list.setActive(!list.active()); };
  button(canvas, "菜单", topRight(kMargin, kMargin, kMenuButtonWidth, kBarHeight), "菜单", Emphasis::Strong)
      .addListener([&list = list_, toggle = toggle_] {
        toggle();
        list.moveToFront();
      });
}

Button& ExperimentMenu::item(const std::string& caption, std::function<void()> action) {
  auto& rect = list_.get<UiRect>();
  // The list's height doubles as the cursor: 6 when empty, then 66, then 126.
  const float top = rect.size().y;
  rect.setSize({kWidth, top + kRow + kGap});
  Button& item = button(list_, caption, topLeft(kGap, top, kWidth - 2 * kGap, kRow), caption);
  if (action) item.addListener(std::move(action));
  return item.addListener(toggle_);
}

}  // namespace waterlab::scenes
