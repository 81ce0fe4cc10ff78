#pragma once

#include "engine/graphics/lighting.h"
#include "render/draw_list.h"
#include "render/mesh_cache.h"

namespace waterlab::render {

// Soft shadows for the price of one texture read: everything that stands on the work surface is flattened
// onto it along the light, and the picture blurred. It is kept until something moves, and then only what
// has moved is flattened again, onto a kept picture of the rest.
class ShadowPass {
 public:
  ShadowPass(MeshCache& meshes, ScreenTriangle& screen) : meshes_(meshes), screen_(screen) {}

  void update(const DrawList& items, const Lighting* lighting);

  // From the world to (u, v, height above the surface).
  const Mat4& toSurface() const { return toSurface_; }
  Vec3 towardsLight() const { return towardsLight_; }
  void bindTexture(int unit) const { picture_.bindTexture(unit); }

 private:
  struct Caster {
    MeshPtr mesh;
    Mat4 toSurface;
    float darkness;
    bool operator==(const Caster&) const = default;
  };

  void flatten(const std::vector<Caster>& casters);
  void blur();

  static constexpr Size kSize{768, 320};
  MeshCache& meshes_;
  ScreenTriangle& screen_;
  Program flatten_{"shadow", "shadow"};
  Program blur_{"screen", "shadow_blur"};
  Target picture_{kSize, false};
  Target scratch_{kSize, false};
  Target still_{kSize, false};  // The casters of `stillCasters_`, flattened but not blurred.
  std::vector<Caster> drawn_, stillCasters_;
  bool stillDrawn_ = false;
  Mat4 toSurface_{1};
  Vec3 towardsLight_ = kUp;
};

}  // namespace waterlab::render
