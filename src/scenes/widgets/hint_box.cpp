#include "scenes/widgets/hint_box.h"

#include "scenes/widgets/menu.h"

namespace waterlab::scenes {

HintBox hintBox(Node& canvas, std::string_view firstHint, const HintBoxNames& names) {
  using namespace theme;
  constexpr float kTag = 62, kButton = 124;
  Node& bar = box(canvas, names.bar,
                  {{0, 1}, {kMargin, -kMargin}, {-3 * kMargin - kMenuButtonWidth, kBarHeight}, {1, 0}});
  label(box(bar, "Tag", topLeft(6, 6, kTag, kBarHeight - 12), {kWash, 7}), "Caption", filling(), "操作\n提示",
        {.size = 18, .color = kAccent, .align = {0.5f, 0.5f}, .bold = true, .lineHeight = 1.2f});
  Text& text = label(bar, names.label, {{0, 0.5f}, {kTag + 12, 0}, {-kTag - kButton - 30, -6}, {1, 1}},
                     firstHint, {.size = 22, .color = kInk, .lineHeight = 1.25f});
  return {
      bar, text,
      button(bar, names.acknowledge, topRight(7, 7, kButton, kBarHeight - 14), "我知道了", Emphasis::Strong)};
}

}  // namespace waterlab::scenes
