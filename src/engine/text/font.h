#pragma once

#include <glm/vec2.hpp>
#include <vector>

// The one typeface of the laboratory. Lengths are in ems unless they say otherwise.
namespace waterlab::font {

// From the middle of a line of text down to its baseline.
inline constexpr float kBaseline = 0.37f;

struct Bitmap {
  glm::ivec2 size{0};
  glm::ivec2 topLeft{0};  // In pixels from the pen, y up.
  std::vector<unsigned char> coverage;
};

// A character that the fonts lack is measured and drawn as an empty box.
float advance(char32_t character);
Bitmap rasterize(char32_t character, int pixelsPerEm);

}  // namespace waterlab::font
