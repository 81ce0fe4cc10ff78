#pragma once

#include <map>

#include "engine/core/math.h"
#include "engine/text/font.h"

namespace waterlab {

struct Glyph {
  Rect box;  // In pixels from the pen, y up.
  Rect uv;   // `uv.min` belongs to `box.min`.
};

// One square picture of coverage that glyphs are added to, row by row, as they are asked for.
class GlyphAtlas {
 public:
  // `margin` is the empty border that belongs to each glyph's box.
  GlyphAtlas(int size, int margin) : size_(size), margin_(margin) { clear(); }

  // Empty once the atlas is full.
  const Glyph& glyph(char32_t character, int pixelsPerEm);

  // A horizontal stroke, a third as high as its rectangle: a line that stays smooth at any distance.
  Rect stroke() const { return stroke_; }

  bool full() const { return full_; }
  void clear();

  int size() const { return size_; }
  const std::vector<unsigned char>& pixels() const { return pixels_; }
  int revision() const { return revision_; }  // Changes with the pixels.

 private:
  Glyph insert(const font::Bitmap& bitmap);

  int size_, margin_;
  std::vector<unsigned char> pixels_;
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
  Rect stroke_;
  glm::ivec2 cursor_{0};
  int rowHeight_ = 0;
  int revision_ = 0;
  bool full_ = false;
};

// The atlas of all text that stands in the room. Shared meshes point into it, so it is never cleared.
GlyphAtlas& printAtlas();
inline constexpr int kPrintPixelsPerEm = 56;

}  // namespace waterlab
