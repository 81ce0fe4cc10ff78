/*
 * Wraps text to a rectangle's width and paints the lines downwards, with y up. `breakLines`
 * measures in ems, so the lines must be broken again whenever the size changes.
 */
#include "engine/ui/text.h"

#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/ui_painter.h"

namespace waterlab {

float Text::heightAt(float width) const {
  return float(breakLines(decodeUtf8(text), width / style.size).size()) * style.size * style.lineHeight;
}

void Text::paint(UiPainter& painter, Rect rect) const {
  const std::u32string characters = decodeUtf8(text);
  float size = style.size;
  std::vector<TextLine> lines = breakLines(characters, rect.size.x / size);
  const auto height = [&] { return float(lines.size()) * size * style.lineHeight; };
  // From size 20 this goes down to 12 at the least, where the text may still overflow. A single
  // line keeps its size.
  while (lines.size() > 1 && height() > rect.size.y + 1 && size > style.size * 0.6f) {
    size -= 1;
    lines = breakLines(characters, rect.size.x / size);
  }

  const float top = rect.min.y + height() + (rect.size.y - height()) * style.align.y;
  float baseline = top - size * (style.lineHeight / 2 + font::kBaseline);
  for (const TextLine& line : lines) {
    const float left = rect.min.x + (rect.size.x - line.width * size) * style.align.x;
    painter.text(line.characters, {left, baseline}, size, style.color, style.bold);
    baseline -= size * style.lineHeight;
  }
}

}  // namespace waterlab
