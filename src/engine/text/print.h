#pragma once

#include <string>

#include "engine/graphics/mesh_renderer.h"

namespace waterlab {

// Lettering and scale marks for Shading::Print, laid out in the xy plane to be read from -z.
class Print {
 public:
  Color ink = rgb(0x16202a);

  // `size` is the height of a Chinese character. `at` is the middle of the text's height, and its left end,
  // centre or right end for an `align` of 0, 0.5 or 1.
  Print& text(std::string_view text, Vec2 at, float size, float align = 0.5f);
  Print& line(Vec2 from, Vec2 to, float thickness);

  MeshPtr flat() const;
  // Wrapped round the y axis; x = 0 faces -z.
  MeshPtr onCylinder(float radius) const;
  // The same on any surface of revolution.
  MeshPtr onLathe(const std::function<float(float y)>& radiusAt) const;

 private:
  void quad(Vec2 corner, Vec2 across, Vec2 up, Rect uv);

  Mesh mesh_;
};

// Text in the room that can be changed, such as an instrument's display.
class TextMesh : public MeshRenderer {
 public:
  TextMesh(std::string text, float size, Color ink, float align = 0.5f);

  const std::string& text() const { return text_; }
  void setText(std::string text);

 private:
  std::string text_;
  float size_, align_;
};

}  // namespace waterlab
