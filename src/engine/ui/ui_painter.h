#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/glyph_atlas.h"

namespace waterlab {

// A corner of a rounded box or of a glyph, in device pixels.
struct UiVertex {
  Vec2 position;
  Vec2 uv;     // Of a glyph: in the atlas. Of a box: from its centre.
  Vec4 shape;  // Of a box: half width, half height, corner radius, thickness (0: filled). Of a glyph: 0.
  Color color;
};

// Collects the triangles of the UI, which are then drawn in one call.
class UiPainter {
 public:
  // `density` is device pixels per logical pixel.
  void begin(float density);

  // From the space of the element being painted to the screen.
  void setTransform(const Mat4& toScreen);

  void box(Rect rect, Color color, float cornerRadius = 0, float thickness = 0);
  void text(std::u32string_view line, Vec2 baselineStart, float size, Color color, bool bold = false);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const GlyphAtlas& atlas() const { return atlas_; }

 private:
  GlyphAtlas atlas_{2048, 1};
  std::vector<UiVertex> vertices_;
  Mat4 toDevice_{1};
  float density_ = 1;
  float scale_ = 1;
};

}  // namespace waterlab
