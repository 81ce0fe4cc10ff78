#pragma once

#include "render/scene_pass.h"
#include "render/texture_pool.h"
#include "render/ui_pass.h"

namespace waterlab::render {

// How a camera's picture loses its stair steps. A software renderer spends more on four samples a pixel
// than on all the rest of a frame, so there the picture has one, and is smoothed as it is read.
enum class Antialiasing { Multisampling, Smoothing };
Antialiasing antialiasingFor(std::string_view glRenderer);

// Draws with OpenGL ES 3.0 into the framebuffer that is bound when `draw` is called. It holds nothing that
// the scene does not, so after a lost context a new Renderer simply takes over.
class Renderer : public Graphics {
 public:
  // Need a current context. Throw std::runtime_error if that cannot run the shaders.
  Renderer();
  explicit Renderer(Antialiasing antialiasing);

  void draw(Application& app, int width, int height) override;

  // An effect's shader is the name of a fragment shader in shaders/; it sees its pass as the macro PASS, and
  // reads the camera's picture with picture().
  bool supportsImageEffects() const override { return true; }
  bool supportsDepthTextures() const override { return true; }
  bool supportsShader(const std::string& shader) const override { return hasFragmentShader(shader); }
  RenderTexture& borrow(int width, int height, int depthBits) override {
    return pool_.borrow({width, height}, depthBits);
  }
  void giveBack(RenderTexture& texture) override { pool_.giveBack(texture); }
  void renderWithShader(const Camera& camera, RenderTexture& target, const std::string& shader) override;
  void blit(const RenderTexture& source, RenderTexture& target, const EffectMaterial& material,
            int pass) override;
  void blitFourTaps(const RenderTexture& source, RenderTexture& target, const EffectMaterial& material,
                    const std::array<Vec2, 4>& taps) override;

  const FrameCost& lastFrameCost() const { return cost_; }
  const TexturePool& pool() const { return pool_; }
  std::size_t meshesOnDevice() const { return meshes_.size(); }

 private:
  void drawCamera(const Camera& camera, Surface& destination);
  Surface& photograph(const Camera& camera, Size size);
  Program& program(std::string_view vertexShader, const std::string& fragmentShader, int pass,
                   bool smoothing = false);

  Antialiasing antialiasing_;
  FrameCost cost_;
  MeshCache meshes_{cost_};
  ScreenTriangle screen_{cost_};
  ShadowPass shadows_{meshes_, screen_};
  ScenePass scenePass_{meshes_, shadows_};
  UiPass uiPass_{screen_, cost_};
  TexturePool pool_;
  std::map<std::tuple<std::string, int, bool>, Program> effectPrograms_;

  // During a frame.
  DrawList items_;
  Surface* cameraDepth_ = nullptr;
  const Surface* unsmoothed_ = nullptr;
};

}  // namespace waterlab::render
