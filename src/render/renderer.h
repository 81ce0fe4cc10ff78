#pragma once

#include <deque>

#include "engine/graphics/graphics.h"
#include "engine/ui/ui_painter.h"
#include "render/scene_pass.h"

namespace waterlab::render {

// Draws with OpenGL ES 3.0 into the framebuffer that is bound when `draw` is called. It holds nothing that
// the scene does not, so after a lost context a new Renderer simply takes over.
class Renderer : public Graphics {
 public:
  // Needs a current context. Throws std::runtime_error if that cannot run the shaders.
  Renderer();

  void draw(Application& app, int width, int height) override;

  const FrameCost& lastFrameCost() const { return cost_; }
  std::size_t meshesOnDevice() const { return meshes_.size(); }

 private:
  // The pictures of one camera.
  struct View {
    View(Size size, int samples) : sampled(size, true, samples), picture(size, false) {}
    Target sampled, picture;
  };

  const Target& render(const DrawList& items, const Camera& camera, Size size, std::size_t index);
  void drawUi(Scene& scene, Size size, float density);

  FrameCost cost_;
  int samples_ = 4;
  MeshCache meshes_{cost_};
  ScreenTriangle screen_{cost_};
  ShadowPass shadows_{meshes_, screen_};
  ScenePass scenePass_{meshes_, shadows_};
  std::vector<std::unique_ptr<View>> views_;
  Program copy_{"screen", "copy"};

  UiPainter painter_;
  AtlasTexture uiAtlas_{1};
  Geometry uiGeometry_{2, 2, 4, 4};
  Program uiProgram_{"ui", "ui"};
};

}  // namespace waterlab::render
