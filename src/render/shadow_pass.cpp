/*
 * Flattens the shadow casters along the light onto a surface and blurs the result into a picture
 * that the scene pass samples. Casters that stay put are kept in a picture of their own, so a
 * frame with movement usually needs to draw only the rest over a copy of it. The lists from the
 * last drawing decide what can be reused.
 */
#include "render/shadow_pass.h"

#include <functional>
#include <iterator>

namespace waterlab::render {
namespace {

// Slides a point along the light to height 0 and maps the surface to 0 to 1. With width 4 and
// light (1, -2, 0), the point (1, 2, 0) lands at x = 2, the edge, which maps to 1. The light's y
// must not be 0.
Mat4 surfaceMatrix(const Lighting& lighting) {
  const Vec2 size = lighting.surfaceSize;
  const Vec3 light = lighting.direction;
  const Mat4 flatten{{1 / size.x, 0, 0, 0},
                     {-light.x / light.y / size.x, -light.z / light.y / size.y, 1, 0},
                     {0, 1 / size.y, 0, 0},
                     {0.5f, 0.5f, 0, 1}};
  return flatten * glm::inverse(lighting.node().worldMatrix());
}

// Zero means no shadow. Glass runs from 0.5 when clear to 1 when opaque, so alpha 0.5 gives 0.75.
float darknessOf(const DrawItem& item) {
  constexpr float kSmallestCaster = 0.35f;
  const Material& material = item.material();
  if (!item.renderer->castsShadow || glm::length(item.bounds.size()) < kSmallestCaster) return 0;
  if (material.shading == Shading::Glass) return blend(0.5f, 1.f, material.color.a);
  return material.shading == Shading::Solid ? 1 : 0;
}

template <class T>
bool contains(const std::vector<T>& all, const T& one) {
  return std::find(all.begin(), all.end(), one) != all.end();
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
  // An empty list goes on, because at first it equals the empty drawn_ although the picture has
  // never been drawn.
  if (casters == drawn_ && !casters.empty()) return;

  // The kept picture is drawn anew when one of its casters has moved, or when more that could be in it
  // would be drawn over it than it holds.
  const auto kept = [&](const Caster& caster) { return contains(stillCasters_, caster); };
  const bool keptMoved = std::any_of(stillCasters_.begin(), stillCasters_.end(),
                                     [&](const Caster& caster) { return !contains(casters, caster); });
  std::vector<Caster> unmoved;
  std::copy_if(casters.begin(), casters.end(), std::back_inserter(unmoved),
               [&](const Caster& caster) { return contains(drawn_, caster); });
  const auto unkept = std::size_t(std::count_if(unmoved.begin(), unmoved.end(), std::not_fn(kept)));
  // With 3 kept casters, a fourth unmoved one outside the picture triggers the redraw; 3 do not.
  if (!stillDrawn_ || keptMoved || unkept > stillCasters_.size()) {
    stillCasters_ = std::move(unmoved);
    still_.bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    flatten(stillCasters_);
    stillDrawn_ = true;
  }

  drawn_ = std::move(casters);
  still_.copyTo(picture_.framebuffer());
  picture_.bind();
  std::vector<Caster> moved;
  // The test looks at stillCasters_ as it is now, so casters just added to the kept picture are
  // not drawn twice.
  std::copy_if(drawn_.begin(), drawn_.end(), std::back_inserter(moved), std::not_fn(kept));
  flatten(moved);
  blur();
}

// Into the bound target, each pixel as dark as the darkest caster over it.
void ShadowPass::flatten(const std::vector<Caster>& casters) {
  glEnable(GL_BLEND);
  // Taking the maximum makes overlaps no darker and the order irrelevant, so kept and moved
  // casters can be drawn separately.
  glBlendEquation(GL_MAX);
  flatten_.use();
  for (const Caster& caster : casters) {
    flatten_.set("uToSurface", caster.toSurface).set("uDarkness", caster.darkness);
    meshes_.draw(caster.mesh);
  }
  glBlendEquation(GL_FUNC_ADD);
  glDisable(GL_BLEND);
}

// Blurs across, then down, through a scratch target, since a target cannot be read while it is
// drawn into. The kept picture stays unblurred.
void ShadowPass::blur() {
  blur_.use();
  const auto pass = [&](const Target& from, const Target& to, Vec2 direction) {
    to.bind();
    from.bindTexture(0);
    blur_.set("uStep", direction / Vec2(kSize));
    screen_.draw();
  };
  pass(picture_, scratch_, {1, 0});
  pass(scratch_, picture_, {0, 1});
}

}  // namespace waterlab::render
