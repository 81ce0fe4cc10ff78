#pragma once

#include "engine/core/scene.h"
#include "engine/graphics/picture.h"
#include "engine/ui/ui_painter.h"
#include "render/atlas_texture.h"

namespace waterlab::render {

// Draws the overlay pictures and then the canvases into the bound framebuffer.
class UiPass {
 public:
  UiPass(ScreenTriangle& screen, FrameCost& cost) : screen_(screen), cost_(cost) {}

  void draw(const Scene& scene, Size size, float density);

 private:
  void drawOverlay(const Picture& picture, Rect deviceRect);

  ScreenTriangle& screen_;
  FrameCost& cost_;
  UiPainter painter_;
  AtlasTexture atlas_{1};
  Geometry geometry_{2, 2, 4, 4};
  Program canvasProgram_{"ui", "ui"};
  Program overlayProgram_{"screen", "overlay"};
};

}  // namespace waterlab::render
