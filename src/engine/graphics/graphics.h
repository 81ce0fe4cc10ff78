#pragma once

#include <array>
#include <map>
#include <string>
#include <variant>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace waterlab {

class Camera;

// A picture on the device.
struct RenderTexture {
  int width = 0;
  int height = 0;
  int depthBits = 0;
};

// A shader by name, the values of its properties, and the part of the target that it draws, in fractions of
// the target's size from its lower left corner. The rest of the target keeps what it holds.
struct EffectMaterial {
  std::string shader;
  std::map<std::string, std::variant<float, Vec4, const RenderTexture*>> properties;
  Rect area{{0, 0}, {1, 1}};

  bool drawsAll() const {
    return glm::all(glm::lessThanEqual(area.min, Vec2{0})) &&
           glm::all(glm::greaterThanEqual(area.max(), Vec2{1}));
  }
};

// Draws the application's scene. The logic runs the same with or without one.
class Graphics {
 public:
  virtual ~Graphics() = default;

  // The size is in device pixels, and may be any multiple of the application's screen size.
  virtual void draw(Application& app, int width, int height) = 0;

  // The rest is for image effects, during `draw`.
  virtual bool supportsImageEffects() const = 0;
  virtual bool supportsDepthTextures() const = 0;
  virtual bool supportsShader(const std::string& shader) const = 0;

  // From a pool; its contents are undefined. Give it back before the effect returns.
  virtual RenderTexture& borrow(int width, int height, int depthBits = 0) = 0;
  virtual void giveBack(RenderTexture& texture) = 0;

  // What `camera` sees, all drawn with `shader`.
  virtual void renderWithShader(const Camera& camera, RenderTexture& target, const std::string& shader) = 0;

  // Fills `target` through one pass of the material, with `source` as its "_MainTex".
  virtual void blit(const RenderTexture& source, RenderTexture& target, const EffectMaterial& material,
                    int pass) = 0;
  // The same with four offsets, in texels of `source`.
  virtual void blitFourTaps(const RenderTexture& source, RenderTexture& target,
                            const EffectMaterial& material, const std::array<Vec2, 4>& taps) = 0;
};

// Beside a Camera: makes the final picture from the camera's. If it switches itself off instead, the camera's
// picture is shown as it is.
class ImageEffect : public Component {
 public:
  virtual void onRenderImage(Graphics& graphics, const RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace waterlab
