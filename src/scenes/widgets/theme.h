#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The one look of all UI, and its smallest parts. Lengths are canvas units; a layout must fit
// Canvas::kSmallestSize.
namespace waterlab::scenes {

namespace theme {

inline constexpr Color kInk = rgb(0x1d2b36);
inline constexpr Color kQuietInk = rgb(0x566874);
inline constexpr Color kAccent = rgb(0x16708f);
inline constexpr Color kWarning = rgb(0xc23b22);
inline constexpr Color kWhite = rgb(0xffffff);
inline constexpr Color kWash = rgb(0xe6f1f5);
inline constexpr Color kRule = rgb(0xb7c8d0);

inline constexpr float kMargin = 10;   // From the edge of the screen.
inline constexpr float kPadding = 20;  // Inside a panel.
inline constexpr float kBarHeight = 64;

inline constexpr BoxStyle kCard{rgb(0xfcfdfd), 10, kRule};
inline constexpr TextStyle kBody{.size = 18, .color = kInk, .align = {0, 1}};
inline constexpr TextStyle kHeading{.size = 19, .color = kAccent, .bold = true};
inline constexpr TextStyle kCentred{.size = 18, .color = kInk, .align = {0.5f, 0.5f}, .lineHeight = 1.2f};

}  // namespace theme

// Measured from the parent's top left corner, y downwards, as one reads.
constexpr Placement topLeft(float x, float y, float width, float height) {
  return {{0, 1}, {x, -y}, {width, height}};
}
constexpr Placement topRight(float x, float y, float width, float height) {
  return {{1, 1}, {-x, -y}, {width, height}};
}
constexpr Placement filling(float inset = 0) { return {.size = {-2 * inset, -2 * inset}, .stretch = {1, 1}}; }

inline Node& area(Node& parent, std::string name, const Placement& placement) {
  return UiRect::create(parent, std::move(name), placement);
}
Node& box(Node& parent, std::string name, const Placement& placement, const BoxStyle& style = theme::kCard);
Text& label(Node& parent, std::string name, const Placement& placement, std::string_view text,
            const TextStyle& style = theme::kBody);

enum class Emphasis { Quiet, Strong };
Button& button(Node& parent, std::string name, const Placement& placement, std::string_view caption,
               Emphasis emphasis = Emphasis::Quiet);

}  // namespace waterlab::scenes
