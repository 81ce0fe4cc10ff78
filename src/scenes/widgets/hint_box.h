#pragma once

#include "scenes/widgets/theme.h"

namespace waterlab::scenes {

// The bar along the top of the screen, left of the menu button, that tells the student what to do.
struct HintBox {
  Node& bar;
  Text& label;
  Button& acknowledge;
};

struct HintBoxNames {
  std::string bar = "CZTSBI";
  std::string label = "TSKT";
  std::string acknowledge = "IKnow";
};

inline constexpr float kHintTagWidth = 62, kHintButtonWidth = 124;
inline constexpr TextStyle kHintStyle{.size = 22, .color = theme::kInk, .lineHeight = 1.25f};

// The bar with its tag alone.
Node& hintBar(Node& canvas, std::string name);
HintBox hintBox(Node& canvas, std::string_view firstHint, const HintBoxNames& names = {});

}  // namespace waterlab::scenes
