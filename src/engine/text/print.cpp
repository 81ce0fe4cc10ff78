/*
 * Builds lettering and lines as textured quads in one flat mesh, with uv rectangles from the
 * shared print atlas. text() and line() add to that mesh; flat(), onCylinder() and onLathe() each
 * return a finished copy, so one Print can yield several shapes. TextMesh lays out a new Print
 * whenever its text changes.
 */
#include "engine/text/print.h"

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace waterlab {
namespace {

MeshPtr finished(Mesh mesh) {
  for (const Vertex& vertex : mesh.vertices) mesh.bounds.include(vertex.position);
  return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace

void Print::quad(Vec2 corner, Vec2 across, Vec2 up, Rect uv) {
  // In strips, so that it can be bent round a vessel.
  constexpr float kWidestStrip = 0.06f;
  // A width of 0.15 gives ceil(2.5) = 3 strips; a vertical line, with across.x 0, still gets one.
  const int strips = std::clamp(int(std::ceil(std::abs(across.x) / kWidestStrip)), 1, 8);
  for (int edge = 0; edge <= strips; ++edge) {
    // Each edge adds a bottom and a top vertex, shared by the strips on both sides; low - 2 and
    // low - 1 are the previous pair.
    const auto low = std::uint32_t(mesh_.vertices.size());
    for (float height : {0.f, 1.f}) {
      const Vec2 at{float(edge) / float(strips), height};
      mesh_.vertices.push_back(
          {{corner + across * at.x + up * at.y, 0}, -kForward, uv.min + uv.size * at, ink});
    }
    if (edge > 0)
      mesh_.indices.insert(mesh_.indices.end(), {low - 2, low - 1, low + 1, low - 2, low + 1, low});
  }
}

Print& Print::text(std::string_view text, Vec2 at, float size, float align) {
  constexpr float kLineHeight = 1.15f;
  const std::u32string characters = decodeUtf8(text);
  const std::vector<TextLine> lines = breakLines(characters);
  const float perPixel = size / kPrintPixelsPerEm;
  // Centres the block: two lines of size 1 at y 0 get baselines 0.205 and -0.945, whose middle
  // lies kBaseline below 0.
  float baseline = at.y + size * (kLineHeight * float(lines.size() - 1) / 2 - font::kBaseline);
  for (const TextLine& line : lines) {
    Vec2 pen{at.x - line.width * size * align, baseline};
    for (char32_t character : line.characters) {
      const Glyph& glyph = printAtlas().glyph(character, kPrintPixelsPerEm);
      const Vec2 extent = glyph.box.size * perPixel;
      if (extent.x > 0) quad(pen + glyph.box.min * perPixel, {extent.x, 0}, {0, extent.y}, glyph.uv);
      pen.x += font::advance(character) * size;
    }
    baseline -= size * kLineHeight;
  }
  return *this;
}

Print& Print::line(Vec2 from, Vec2 to, float thickness) {
  const Vec2 along = to - from;
  // The bar fills the middle third of the stroke's rectangle, hence three times the thickness. The
  // ends must differ, or there is no direction to normalise.
  const Vec2 up = glm::normalize(Vec2{-along.y, along.x}) * thickness * 3.f;
  quad(from - up / 2.f, along, up, printAtlas().stroke());
  return *this;
}

MeshPtr Print::flat() const { return finished(mesh_); }

MeshPtr Print::onCylinder(float radius) const {
  return onLathe([radius](float) { return radius; });
}

MeshPtr Print::onLathe(const std::function<float(float)>& radiusAt) const {
  Mesh bent = mesh_;
  for (Vertex& vertex : bent.vertices) {
    // x is taken as arc length, so letters keep their width: 0.1 on a radius of 0.05 turns by 2
    // radians.
    const float radius = radiusAt(vertex.position.y), angle = vertex.position.x / radius;
    vertex.normal = {std::sin(angle), 0, -std::cos(angle)};
    vertex.position = vertex.normal * radius + kUp * vertex.position.y;
  }
  return finished(std::move(bent));
}

TextMesh::TextMesh(std::string text, float size, Color ink, float align)
    : MeshRenderer(nullptr, {.shading = Shading::Print, .color = ink}), size_(size), align_(align) {
  setText(std::move(text));
}

void TextMesh::setText(std::string text) {
  // The mesh is still null on the constructor's call, so even an empty text gets one.
  if (mesh && text == text_) return;
  text_ = std::move(text);
  Print print;
  print.ink = Color{1};
  mesh = print.text(text_, {0, 0}, size_, align_).flat();
}

}  // namespace waterlab
