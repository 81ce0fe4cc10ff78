/*
 * Lays out the hint bar and shares its width between the hint and the button. hintBox takes the
 * ground and tag from hintBar, then ties the label's size to whether the button is shown.
 */
#include "scenes/widgets/hint_box.h"

#include "scenes/motion/staging.h"
#include "scenes/widgets/menu.h"

namespace waterlab::scenes {

using namespace theme;

Node& hintBar(Node& canvas, std::string name) {
  // The width is an offset from the canvas's: -30 - 104 = -134. On a canvas 1000 wide the bar
  // spans 10 to 876, ten short of the menu button at 886.
  Node& bar = box(canvas, std::move(name),
                  {{0, 1}, {kMargin, -kMargin}, {-3 * kMargin - kMenuButtonWidth, kBarHeight}, {1, 0}});
  label(box(bar, "Tag", topLeft(6, 6, kHintTagWidth, kBarHeight - 12), {kWash, 7}), "Caption", filling(),
        "操作\n提示",
        {.size = 18, .color = kAccent, .align = {0.5f, 0.5f}, .bold = true, .lineHeight = 1.2f});
  return bar;
}

HintBox hintBox(Node& canvas, std::string_view firstHint, const HintBoxNames& names) {
  constexpr float kTag = kHintTagWidth, kButton = kHintButtonWidth;
  Node& bar = hintBar(canvas, names.bar);
  const Vec2 besideButton{-kTag - kButton - 30, -6}, fullWidth{-kTag - 24, -6};
  Text& text =
      label(bar, names.label, {{0, 0.5f}, {kTag + 12, 0}, besideButton, {1, 1}}, firstHint, kHintStyle);
  Button& acknowledge =
      button(bar, names.acknowledge, topRight(7, 7, kButton, kBarHeight - 14), "我知道了", Emphasis::Strong);
  // While the button is away, a long hint may use its room.
  auto& rect = text.node().get<UiRect>();
  // The sizes are captured by copy, since these locals are gone when the handlers run.
  onShown(acknowledge.node(), [&rect, besideButton] { rect.setSize(besideButton); });
  onHidden(acknowledge.node(), [&rect, fullWidth] { rect.setSize(fullWidth); });
  return {bar, text, acknowledge};
}

}  // namespace waterlab::scenes
