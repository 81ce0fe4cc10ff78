#include "scenes/widgets/hint_box.h"

#include "scenes/widgets/menu.h"

namespace waterlab::scenes {

using namespace theme;

Node& hintBar(Node& canvas, std::string name) {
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
  Text& text = label(bar, names.label, {{0, 0.5f}, {kTag + 12, 0}, {-kTag - kButton - 30, -6}, {1, 1}},
                     firstHint, kHintStyle);
  return {
      bar, text,
      button(bar, names.acknowledge, topRight(7, 7, kButton, kBarHeight - 14), "我知道了", Emphasis::Strong)};
}

}  // namespace waterlab::scenes
