/*
 * Measures and rasterises characters with stb_truetype. Both public functions first ask
 * outlineOf() for a face and a glyph index, so a character's advance and its picture come from the
 * same face.
 */
#include "engine/text/font.h"

#include <array>

#include "engine/text/font_data.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace waterlab::font {
namespace {

struct Outline {
  const stbtt_fontinfo* face;
  int index;
};

stbtt_fontinfo openFace(std::span<const unsigned char> data) {
  stbtt_fontinfo face{};
  stbtt_InitFont(&face, data.data(), 0);
  return face;
}

Outline outlineOf(char32_t character) {
  // Parsed once; the faces keep pointing into the font data. The Chinese one wins for characters
  // that both have, and index 0 means that a face lacks the glyph.
  static const std::array faces{openFace(chineseFontData()), openFace(latinFontData())};
  for (const stbtt_fontinfo& face : faces)
    if (const int index = stbtt_FindGlyphIndex(&face, int(character))) return {&face, index};
  return {&faces[0], stbtt_FindGlyphIndex(&faces[0], U'□')};
}

}  // namespace

float advance(char32_t character) {
  const Outline outline = outlineOf(character);
  int width = 0;
  stbtt_GetGlyphHMetrics(outline.face, outline.index, &width, nullptr);
  // Scaled to one pixel per em, font units become ems.
  return float(width) * stbtt_ScaleForMappingEmToPixels(outline.face, 1);
}

Bitmap rasterize(char32_t character, int pixelsPerEm) {
  const Outline outline = outlineOf(character);
  const float scale = stbtt_ScaleForMappingEmToPixels(outline.face, float(pixelsPerEm));
  glm::ivec2 min, max;
  stbtt_GetGlyphBitmapBox(outline.face, outline.index, scale, scale, &min.x, &min.y, &max.x, &max.y);
  // stb's box has y down from the baseline: a top at -40 becomes a topLeft.y of 40.
  Bitmap bitmap{max - min, {min.x, -min.y}};
  bitmap.coverage.resize(std::size_t(bitmap.size.x) * bitmap.size.y);
  stbtt_MakeGlyphBitmap(outline.face, bitmap.coverage.data(), bitmap.size.x, bitmap.size.y, bitmap.size.x,
                        scale, scale, outline.index);
  return bitmap;
}

}  // namespace waterlab::font
