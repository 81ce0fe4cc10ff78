#pragma once

#include <span>

namespace waterlab {

// Defined in a file that the build generates with scripts/embed_fonts.py.
std::span<const unsigned char> chineseFontData();
std::span<const unsigned char> latinFontData();

}  // namespace waterlab
