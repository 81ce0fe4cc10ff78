#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace waterlab {

struct TextLine {
  std::u32string_view characters;
  float width = 0;  // In ems.
};

float textWidth(std::u32string_view text);

// Breaks at line feeds and wherever a line would be wider than `maxWidth` ems. Latin words and numbers stay
// whole, closing punctuation starts no line, and opening punctuation ends none.
std::vector<TextLine> breakLines(std::u32string_view text, float maxWidth = kInfinity);

}  // namespace waterlab
