/*
 * Splits text at line feeds, then each paragraph into lines by adding up glyph advances. The lines
 * are views into the caller's text, which must outlive them.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font.h"

namespace waterlab {
namespace {

bool isOneOf(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }

bool isWordCharacter(char32_t character) { return character != ' ' && character < 0x2e80; }

bool mayBreakBetween(char32_t before, char32_t after) {
  // These bans come first and override the permissions below.
  if (isOneOf(after, U" ，。、；：！？）》」』】”’…,.;:!?)%") || isOneOf(before, U"（《「『【“‘("))
    return false;
  // Curly quotes lie below 0x2e80 and so count as word characters; a break outside them needs its
  // own rule.
  const bool quoted = isOneOf(before, U"”’") || isOneOf(after, U"“‘");
  return quoted || !isWordCharacter(before) || !isWordCharacter(after);
}

// How many characters of `paragraph` go on its first line; at least one.
std::size_t firstLineLength(std::u32string_view paragraph, float maxWidth) {
  float width = 0;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
    width += font::advance(paragraph[i]);
    // With advances of 0.5 and a limit of 2, "ab cd" overflows at d and breaks after the space, at
    // 3. A space may hang over the edge. A word too long for the line is cut at i, and i > 0
    // guarantees progress.
    if (width > maxWidth + 0.001f && i > 0 && paragraph[i] != ' ') return lastBreak > 0 ? lastBreak : i;
  }
  return paragraph.size();
}

}  // namespace

float textWidth(std::u32string_view text) {
  float width = 0;
  for (char32_t character : text) width += font::advance(character);
  return width;
}

std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth) {
  std::vector<TextLine> lines;
  // `<=` gives empty text one line, and text that ends in a line feed a last, empty one.
  for (std::size_t start = 0; start <= text.size();) {
    std::u32string_view paragraph = text.substr(start, text.find('\n', start) - start);
    start += paragraph.size() + 1;
    do {
      const std::u32string_view line = paragraph.substr(0, firstLineLength(paragraph, maxWidth));
      lines.push_back({line, textWidth(line)});
      paragraph.remove_prefix(line.size());
    } while (!paragraph.empty());
  }
  return lines;
}

}  // namespace waterlab
