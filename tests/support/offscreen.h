#pragma once

#include <optional>

#include "engine/application.h"
#include "render/renderer.h"

namespace waterlab::testing {

struct Photo {
  glm::ivec2 size;
  std::vector<std::uint8_t> rgba;  // From the bottom row up.

  Vec3 at(Vec2 pixel) const;  // Each from 0 to 1.
  void save(const std::string& pngFile) const;
};

// The real renderer, without a window.
class Offscreen {
 public:
  // With the anti-aliasing that suits the device, unless told.
  explicit Offscreen(std::optional<render::Antialiasing> antialiasing = {});

  void draw(Application& app, float density = 1);
  Photo photograph(Application& app, float density = 1);
  render::Renderer& renderer() { return *renderer_; }

 private:
  std::unique_ptr<render::Renderer> renderer_;
  std::unique_ptr<render::Target> target_;
};

}  // namespace waterlab::testing
