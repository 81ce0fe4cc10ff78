/*
 * Builds the widgets on one another: a box is an area with an Image, a label an area with a Text,
 * and a button a box with a label inside.
 */
#include "scenes/widgets/theme.h"

namespace waterlab::scenes {

Node& box(Node& parent, std::string name, const Placement& placement, const BoxStyle& style) {
  Node& node = area(parent, std::move(name), placement);
  node.add<Image>(style);
  return node;
}

Text& label(Node& parent, std::string name, const Placement& placement, std::string_view text,
            const TextStyle& style) {
  return area(parent, std::move(name), placement).add<Text>(text, style);
}

Button& button(Node& parent, std::string name, const Placement& placement, std::string_view caption,
               Emphasis emphasis) {
  const bool strong = emphasis == Emphasis::Strong;
  Node& node = box(parent, std::move(name), placement, {strong ? theme::kAccent : theme::kWash, 8});
  // The caption is a child node, so code that changes a button's text must look for "Caption"
  // below it.
  label(node, "Caption", filling(2), caption,
        {.size = 20,
         .color = strong ? theme::kWhite : theme::kInk,
         .align = {0.5f, 0.5f},
         .lineHeight = 1.15f});
  return node.add<Button>();
}

}  // namespace waterlab::scenes
