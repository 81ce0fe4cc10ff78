#include "render/shadow_pass.h"

namespace waterlab::render {
namespace {

Mat4 surfaceMatrix(const Lighting& lighting) {
  const Vec2 size = lighting.surfaceSize;
  const Vec3 light = lighting.direction;
  const Mat4 flatten{{1 / size.x, 0, 0, 0},
                     {-light.x / light.y / size.x, -light.z / light.y / size.y, 1, 0},
                     {0, 1 / size.y, 0, 0},
                     {0.5f, 0.5f, 0, 1}};
  return flatten * glm::inverse(lighting.node().worldMatrix());
}

float darknessOf(const DrawItem& item) {
  constexpr float kSmallestCaster = 0.35f;
  const Material& material = item.material();
  if (!item.renderer->castsShadow || glm::length(item.bounds.size()) < kSmallestCaster) return 0;
  if (material.shading == Shading::Glass) return blend(0.5f, 1.f, material.color.a);
  return material.shading == Shading::Solid ? 1 : 0;
}

}  // namespace

void ShadowPass::update(const DrawList& items, const Lighting* lighting) {
  std::vector<Caster> casters;
  if (lighting) {
    toSurface_ = surfaceMatrix(*lighting);
    towardsLight_ = lighting->node().rotation() * -glm::normalize(lighting->direction);
    for (const DrawItem& item : items)
      if (const float darkness = darknessOf(item); darkness > 0)
        casters.push_back({item.renderer->mesh, toSurface_ * item.toWorld, darkness});
  }
  if (casters == drawn_ && !casters.empty()) return;
  drawn_ = std::move(casters);
  redraw();
}

void ShadowPass::redraw() {
  picture_.bind();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendEquation(GL_MAX);
  flatten_.use();
  for (const Caster& caster : drawn_) {
    flatten_.set("uToSurface", caster.toSurface).set("uDarkness", caster.darkness);
    meshes_.draw(caster.mesh);
  }
  glBlendEquation(GL_FUNC_ADD);
  glDisable(GL_BLEND);

  blur_.use();
  const auto blur = [&](const Target& from, const Target& to, Vec2 direction) {
    to.bind();
    from.bindTexture(0);
    blur_.set("uStep", direction / Vec2(kSize));
    screen_.draw();
  };
  blur(picture_, scratch_, {1, 0});
  blur(scratch_, picture_, {0, 1});
}

}  // namespace waterlab::render
