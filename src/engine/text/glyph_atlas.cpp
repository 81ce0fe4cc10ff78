/*
 * Packs glyph bitmaps into one square picture, left to right in rows that stack upwards, and
 * remembers each by character and size. The bar for strokes is packed first after every clear.
 */
#include "engine/text/glyph_atlas.h"

namespace waterlab {

void GlyphAtlas::clear() {
  pixels_.assign(std::size_t(size_) * size_, 0);
  glyphs_.clear();
  cursor_ = {0, 0};
  rowHeight_ = 0;
  full_ = false;

  constexpr int kWidth = 48, kThickness = 16;
  font::Bitmap bar{{kWidth, 3 * kThickness}, {0, 0}, std::vector<unsigned char>(kWidth * 3 * kThickness)};
  std::fill_n(bar.coverage.begin() + kWidth * kThickness, kWidth * kThickness, 255);
  const Rect uv = insert(bar).uv;
  const float height = float(bar.size.y) / float(size_);
  // No width, so a line of whatever length samples a single column through the bar. In an atlas of
  // 1536 the height is 48/1536 = 1/32.
  stroke_ = {uv.centre() - Vec2{0, height / 2}, {0, height}};
}

const Glyph& GlyphAtlas::glyph(char32_t character, int pixelsPerEm) {
  // A glyph that did not fit is remembered too, as an empty one, until clear(). Map entries do not
  // move, so returned references hold until then.
  const auto [entry, isNew] = glyphs_.try_emplace({character, pixelsPerEm});
  if (isNew) entry->second = insert(font::rasterize(character, pixelsPerEm));
  return entry->second;
}

Glyph GlyphAtlas::insert(const font::Bitmap& bitmap) {
  if (bitmap.coverage.empty()) return {};
  const glm::ivec2 cell = bitmap.size + 2 * margin_;
  if (cursor_.x + cell.x > size_) {
    cursor_ = {0, cursor_.y + rowHeight_};
    rowHeight_ = 0;
  }
  // Sticky: once one glyph does not fit, smaller ones are refused too.
  full_ |= cell.x > size_ || cursor_.y + cell.y > size_;
  if (full_) return {};

  // The bitmap runs downwards, the atlas upwards.
  for (int row = 0; row < bitmap.size.y; ++row)
    std::copy_n(
        &bitmap.coverage[std::size_t(row) * bitmap.size.x], bitmap.size.x,
        &pixels_[std::size_t(cursor_.y + margin_ + bitmap.size.y - 1 - row) * size_ + cursor_.x + margin_]);
  // Both rectangles include the margin: topLeft (2, 40), size (30, 44) and margin 4 give a box
  // from (-2, -8) that measures (38, 52).
  const Glyph glyph{{Vec2(bitmap.topLeft.x, bitmap.topLeft.y - bitmap.size.y) - float(margin_), cell},
                    {Vec2(cursor_) / float(size_), Vec2(cell) / float(size_)}};
  cursor_.x += cell.x;
  rowHeight_ = std::max(rowHeight_, cell.y);
  ++revision_;
  return glyph;
}

GlyphAtlas& printAtlas() {
  static GlyphAtlas atlas(1536, 4);
  return atlas;
}

}  // namespace waterlab
