/*
 * Blends the user interface over the picture in two steps, overlays first and canvases on top.
 * Each overlay is a draw of its own through a viewport, while the canvases are gathered into one
 * triangle list for a single draw.
 */
#include "render/ui_pass.h"

#include "engine/ui/canvas.h"

namespace waterlab::render {

void UiPass::draw(const Scene& scene, Size size, float density) {
  glEnable(GL_BLEND);
  // At density 2, a rectangle of 32 at (10, 20) becomes a viewport of 64 at (20, 40).
  for (const OverlayPicture* overlay : scene.all<OverlayPicture>())
    if (overlay->picture)
      drawOverlay(*overlay->picture, {overlay->screenRect.min * density, overlay->screenRect.size * density});

  painter_.begin(density);
  for (const Canvas* canvas : scene.all<Canvas>()) canvas->paint(painter_);
  if (const std::vector<UiVertex>& vertices = painter_.vertices(); !vertices.empty()) {
    // The overlays leave their own small viewports behind, so the full one must be set again.
    glViewport(0, 0, size.x, size.y);
    atlas_.bind(painter_.atlas(), 0);
    canvasProgram_.use().set("uScreen", Vec2(size));
    geometry_.bind();
    geometry_.upload(vertices.data(), vertices.size() * sizeof(UiVertex), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    cost_.count(vertices.size());
  }
  glDisable(GL_BLEND);
}

// Overlays are icons, too small to be worth keeping on the device.
void UiPass::drawOverlay(const Picture& picture, Rect deviceRect) {
  const Texture texture({picture.width, picture.height}, GL_RGBA8);
  texture.bind(0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.rgba.data());
  const Size corner = deviceRect.min, size = deviceRect.size;
  glViewport(corner.x, corner.y, size.x, size.y);
  overlayProgram_.use();
  screen_.draw();
}

}  // namespace waterlab::render
