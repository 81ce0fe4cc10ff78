#pragma once

#include "engine/ui/canvas.h"

namespace waterlab {

struct TextStyle {
  float size = 20;
  Color color{0, 0, 0, 1};
  Vec2 align{0, 0.5f};  // Where the text lies in its rectangle: (0, 1) is the top left.
  bool bold = false;
  float lineHeight = 1.4f;
};

// Text that wraps in its rectangle, and is set smaller where it would not fit otherwise.
class Text : public Graphic {
 public:
  Text(std::string_view text, const TextStyle& style) : text(text), style(style) {}

  std::string text;
  TextStyle style;

  // At the style's own size.
  float heightAt(float width) const;

  void paint(UiPainter& painter, Rect rect) const override;
};

}  // namespace waterlab
