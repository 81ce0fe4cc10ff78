#include "engine/ui/ui_painter.h"

namespace waterlab {
namespace {

constexpr Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};

}  // namespace

void UiPainter::begin(float density) {
  density_ = density;
  vertices_.clear();
  if (atlas_.full()) atlas_.clear();
}

void UiPainter::setTransform(const Mat4& toScreen) {
  toDevice_ = Pose{.scale = Vec3{density_}}.matrix() * toScreen;
  scale_ = glm::length(Vec2(toDevice_[0]));
}

void UiPainter::box(Rect rect, Color color, float cornerRadius, float thickness) {
  if (color.a <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
  const Vec2 half = rect.size / 2.f * scale_;
  const Vec4 shape{half, std::min({cornerRadius * scale_, half.x, half.y}), thickness * scale_};
  // Corners are given as reaches from the middle of the box, in device pixels.
  const auto quad = [&](Vec2 from, Vec2 to) {
    for (Vec2 corner : kCorners) {
      const Vec2 reach = from + (to - from) * corner;
      vertices_.push_back(
          {transformPoint(toDevice_, {rect.centre() + reach / scale_, 0}), reach, shape, color});
    }
  };
  const Vec2 outer = half + 1.f;  // One more pixel, for the soft edge.
  // Of a frame, only the rim is drawn: nothing further in than its thickness and corner reaches the ink.
  const Vec2 inner = half - (shape.w + shape.z + 1);
  if (thickness <= 0 || glm::any(glm::lessThan(inner, Vec2{8}))) return quad(-outer, outer);
  quad(-outer, {outer.x, -inner.y});
  quad({-outer.x, inner.y}, outer);
  quad({-outer.x, -inner.y}, {-inner.x, inner.y});
  quad({inner.x, -inner.y}, {outer.x, inner.y});
}

void UiPainter::text(std::u32string_view line, Vec2 baselineStart, float size, Color color, bool bold) {
  // Glyphs are rasterised at their size on the device and set on whole pixels, which keeps them sharp.
  const float em = size * scale_;
  const int pixelsPerEm = std::max(1, int(std::lround(em)));
  Vec2 pen = transformPoint(toDevice_, {baselineStart, 0});
  for (char32_t character : line) {
    const Glyph& glyph = atlas_.glyph(character, pixelsPerEm);
    for (int strike = 0; strike < (bold ? 2 : 1) && glyph.box.size.x > 0; ++strike) {
      const Vec2 origin = glm::round(pen) + glyph.box.min + Vec2{float(strike) * em / 36, 0};
      for (Vec2 corner : kCorners)
        vertices_.push_back(
            {origin + glyph.box.size * corner, glyph.uv.min + glyph.uv.size * corner, Vec4{0}, color});
    }
    pen.x += font::advance(character) * em;
  }
}

}  // namespace waterlab
