/*
 * Draws a glow around marked objects on top of a camera's finished picture. For a frame, a hidden
 * camera draws the markers from the registry as a silhouette, which is cut down by depth if
 * DepthTest is on, then blurred and mixed with the picture. The combined way makes one glow for
 * all markers with the effect's own settings; the split way repeats the steps for each marker and
 * gathers the glows one after another. m_Mat carries textures and settings from step to step, so
 * the order of the steps matters.
 */
#include "shell/outline/outline_effect.h"

#include "engine/application.h"
#include "engine/graphics/mesh_renderer.h"

namespace waterlab::shell {
namespace {

// The passes of the mix shader. The two that draw a glow have a smoother twin with the next number.
enum Pass {
  kGlow = 0,
  kStartAccumulator = 2,
  kAddAccumulator = 3,
  kGlowHidingFarther = 4,
  kDepthTestSplit = 8,
  kCopy = 10,
  kDepthPrepass = 11,
  kDepthTest = 12,
  kDepthTestWithPrepass = 13,
};

constexpr int kDepthBits = 24;

void clampBlur(int& steps, float& spread) {
  steps = std::clamp(steps, 1, 6);
  spread = std::clamp(spread, 0.f, 1.5f);
}

// Packs two diagonal neighbours into one vector: one texel of an 800 by 400 texture gives 0.00125,
// 0.0025, -0.00125, 0.0025.
Vec4 texelOffsets(const RenderTexture& texture, float texels) {
  const Vec2 step = texels / Vec2{texture.width, texture.height};
  return {step.x, step.y, -step.x, step.y};
}

}  // namespace

// The pictures of one frame. All that is borrowed goes back when the frame ends.
struct OutlineGlowEffectScript::Frame {
  Graphics& graphics;
  const RenderTexture& source;
  RenderTexture& destination;
  RenderTexture *silhouette = nullptr, *depth = nullptr, *scratch = nullptr;
  std::array<RenderTexture*, 2> blurs{};
  std::vector<RenderTexture*> borrowed;

  RenderTexture* borrow(int divisor, int depthBits = 0) {
    return borrowed.emplace_back(
        &graphics.borrow(source.width / divisor, source.height / divisor, depthBits));
  }
  ~Frame() {
    for (RenderTexture* texture : borrowed) graphics.giveBack(*texture);
  }
};

OutlineGlowEffectScript* OutlineGlowEffectScript::Instance(Application& app) {
  return static_cast<OutlineGlowEffectScript*>(app.processWide<OutlineRegistry>().instance.get());
}

void OutlineGlowEffectScript::start() {
  auto& registry = app().processWide<OutlineRegistry>();
  registry.exists = true;
  if (!registry.instance) registry.instance = this;
  node().get<Camera>().rendersDepth |= DepthTest;
}

void OutlineGlowEffectScript::onRenderImage(Graphics& graphics, const RenderTexture& source,
                                            RenderTexture& destination) {
  if (!graphics.supportsImageEffects() || !graphics.supportsDepthTextures() ||
      !graphics.supportsShader(BlurPassShader) || !graphics.supportsShader(MixPassShader))
    return setEnabled(false);
  e_Mat.shader = BlurPassShader;
  // Built anew each frame, which also drops the last frame's textures, since those have been given
  // back.
  m_Mat = {MixPassShader,
           {{"_MinZ", MinZ}, {"_TexSize", Vec4{1.f / Vec2{source.width, source.height}, 0, 0}}}};
  // Repeated in case DepthTest was switched on after start.
  node().get<Camera>().rendersDepth |= DepthTest;
  SecondCameraLayer = std::clamp(SecondCameraLayer, 0, 31);
  clampBlur(BlurSteps, BlurSpread);
  prepareHiddenCamera();

  // Halving both sides leaves a quarter of the pixels: a 1920 by 1080 picture gives a silhouette
  // of 960 by 540 and blurs of 480 by 270.
  const int divisor = QuarterResolutionSecondRender ? 2 : 1;
  Frame frame{graphics, source, destination};
  frame.silhouette = frame.borrow(divisor, (DepthTest ? !SplitObjects : hasTopObjects()) ? kDepthBits : 0);
  frame.blurs = {frame.borrow(2 * divisor), frame.borrow(2 * divisor)};
  if (DepthTest) {
    frame.depth = frame.borrow(SplitObjects ? 1 : divisor, kDepthBits);
    frame.scratch = frame.borrow(divisor);
  }

  auto& registry = app().processWide<OutlineRegistry>();
  temp_renderers.clear();
  for (const auto& entry : registry.renderers) temp_renderers.push_back(entry.second);
  SplitObjects ? renderSplit(frame) : renderCombined(frame);
}

void OutlineGlowEffectScript::prepareHiddenCamera() {
  if (!scam) scam = scene().add("Outline Glow Cam").add<Camera>();
  scam->setEnabled(false);
  scam->copyViewOf(node().get<Camera>());
  scam->background = {0, 0, 0, 1};
  // One bit, so the camera sees that layer alone: layer 5 gives 32. The clamp to 31 keeps the
  // shift within the mask.
  scam->cullingMask = 1u << SecondCameraLayer;
}

void OutlineGlowEffectScript::renderCombined(Frame& frame) {
  renderSilhouette(frame, temp_renderers);
  if (DepthTest && QuarterResolutionSecondRender) {
    RenderTexture* prepass = frame.borrow(2);
    // This offset is for the prepass. removeHiddenParts sets the same property to another value,
    // so it must come after.
    m_Mat.properties["_DTexelOffset"] = texelOffsets(frame.source, 0.5f);
    frame.graphics.blit(frame.source, *prepass, m_Mat, kDepthPrepass);
    m_Mat.properties["_DSD"] = prepass;
  }
  if (DepthTest) removeHiddenParts(frame, QuarterResolutionSecondRender ? kDepthTestWithPrepass : kDepthTest);
  blur(frame, {OutlineColor, OutlineStrength, BlurSteps, BlurSpread});
  // Mixing costs several reads a pixel, so the picture is copied and the glow mixed only where it can fall.
  m_Mat.area = glowArea(temp_renderers, {frame.source.width, frame.source.height});
  // The area is set this late because the earlier passes draw through m_Mat too and must fill
  // their targets. The copy uses a fresh material for the same reason.
  if (!m_Mat.drawsAll()) frame.graphics.blit(frame.source, frame.destination, {MixPassShader}, kCopy);
  frame.graphics.blit(frame.source, frame.destination, m_Mat, kGlow + smoothness());
  m_Mat.area = {};
}

Rect OutlineGlowEffectScript::glowArea(const std::vector<OutlineGlowRenderer*>& markers,
                                       Vec2 pictureSize) const {
  const Rect all{{0, 0}, {1, 1}};
  if (!scam) return all;
  // How far the blur spreads a silhouette, in pixels of the picture: each pass by its taps and the texel that
  // filtering adds, and the last read once more.
  const float silhouetteTexel = QuarterResolutionSecondRender ? 2.f : 1.f, blurTexel = 2 * silhouetteTexel;
  float reach = silhouetteTexel * (BlurSpread + 1) + 2 * blurTexel + 2;
  // At full resolution, with a spread of 0.5 and two steps, 7.5 pixels grow by 3 and 4 to 14.5.
  // This must be changed together with the taps in blur.
  for (int step = 0; step < BlurSteps; ++step) reach += blurTexel * (BlurSpread * float(step) + 1.5f);

  const Mat4 toClip = scam->projection() * scam->view();
  Vec2 low{kInfinity}, high{-kInfinity};
  bool behind = false;
  const auto include = [&](Node& object) {
    for (auto& component : object.components()) {
      const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
      if (!renderer || !renderer->mesh) continue;
      Bounds extent = renderer->mesh->bounds;
      extent.include(extent.centre() + renderer->material.drift);
      const Mat4 toObjectClip = toClip * object.worldMatrix();
      for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner choose min or max for each axis: 5 is max x, min y, max z.
        const Vec3 point =
            glm::mix(extent.min, extent.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1));
        const Vec4 clip = toObjectClip * Vec4(point, 1);
        // Dividing by a w near or below zero gives a meaningless place, so one such corner makes
        // the glow area the whole picture.
        behind |= clip.w < 1e-3f;
        const Vec2 onScreen = (Vec2(clip) / clip.w * 0.5f + 0.5f) * pictureSize;
        low = glm::min(low, onScreen);
        high = glm::max(high, onScreen);
      }
    }
  };
  for (OutlineGlowRenderer* marker : markers) {
    if (!marker->DrawOutline || !marker->enabled()) continue;
    marker->IncludeChildMeshes ? marker->node().walk(include) : include(marker->node());
  }
  if (behind) return all;
  // Still at the starting infinities, so no mesh was included.
  if (low.x > high.x) return {};
  low = (low - reach) / pictureSize;
  high = (high + reach) / pictureSize;
  return {low, high - low};
}

void OutlineGlowEffectScript::renderSplit(Frame& frame) {
  // A pass should not read and write one texture, so two take turns; glows is the one that holds
  // the result so far.
  RenderTexture *spare = frame.borrow(1), *glows = frame.borrow(1);
  for (RenderTexture* accumulator : {spare, glows})
    frame.graphics.blit(frame.source, *accumulator, m_Mat, kStartAccumulator);

  auto& registry = app().processWide<OutlineRegistry>();
  // Set just for the sort, whose comparison is handed only two markers. Markers that rank equal
  // keep the registry's order.
  registry.renderingCamera = &node();
  std::stable_sort(temp_renderers.begin(), temp_renderers.end(), OutlineGlowRendererSort());
  registry.renderingCamera = nullptr;

  // The markers share the silhouette, depth and blur textures, so a glow must be mixed in before
  // the next is drawn.
  for (OutlineGlowRenderer* marker : temp_renderers) {
    renderSilhouette(frame, {marker});
    if (DepthTest) removeHiddenParts(frame, kDepthTestSplit);
    blur(frame, glowOf(*marker));
    frame.graphics.blit(*glows, *spare, m_Mat, (SeeThrough ? kGlow : kGlowHidingFarther) + smoothness());
    std::swap(glows, spare);
  }
  m_Mat.properties["_AddTex"] = glows;
  frame.graphics.blit(frame.source, frame.destination, m_Mat, kAddAccumulator);
}

void OutlineGlowEffectScript::renderSilhouette(Frame& frame,
                                               const std::vector<OutlineGlowRenderer*>& markers) {
  scam->clears = true;
  // Top objects go first, before the markers are moved to the outline layer, or the markers would
  // be drawn with the top shader too. Clearing then stays off so that the silhouettes are added to
  // that picture.
  if (hasTopObjects()) drawTopObjects(frame);
  for (OutlineGlowRenderer* marker : markers) marker->SetLayer(SecondCameraLayer);
  frame.graphics.renderWithShader(*scam, *frame.silhouette, SecondPassShader);
  // Drawing top objects may have turned this off, but the depth texture needs a fresh start.
  scam->clears = true;
  if (DepthTest) frame.graphics.renderWithShader(*scam, *frame.depth, DephtPassShader);
  // In reverse, since a marker inside another's hierarchy has remembered the outline layer.
  std::for_each(markers.rbegin(), markers.rend(), [](OutlineGlowRenderer* marker) { marker->ResetLayer(); });
}

bool OutlineGlowEffectScript::hasTopObjects() const {
  return DrawObjectsOnTop && std::any_of(TopDrawObjects.begin(), TopDrawObjects.end(),
                                         [](const Ref<Node>& n) { return bool(n); });
}

void OutlineGlowEffectScript::drawTopObjects(Frame& frame) {
  std::vector<std::pair<Node*, int>> moved;
  for (const Ref<Node>& object : TopDrawObjects)
    if (object) moved.emplace_back(object.get(), std::exchange(object->layer, SecondCameraLayer));
  frame.graphics.renderWithShader(*scam, *frame.silhouette, TopDrawShader);
  // In reverse, so that an object listed twice ends with the layer recorded first, which is its
  // real one.
  std::for_each(moved.rbegin(), moved.rend(), [](auto& entry) { entry.first->layer = entry.second; });
  scam->clears = false;
}

void OutlineGlowEffectScript::removeHiddenParts(Frame& frame, int pass) {
  m_Mat.properties["_SecDepth"] = frame.depth;
  m_Mat.properties["_DTexelOffset"] = texelOffsets(*frame.silhouette, 1);
  // Needs DepthTest, without which depth and scratch are null. The result goes through scratch
  // because the silhouette is being read.
  frame.graphics.blit(*frame.silhouette, *frame.scratch, m_Mat, pass);
  frame.graphics.blit(*frame.scratch, *frame.silhouette, m_Mat, kCopy);
}

// Also readies the mix material to draw that glow.
void OutlineGlowEffectScript::blur(Frame& frame, const Glow& glow) {
  const auto fourTaps = [&](const RenderTexture& from, RenderTexture& to, float s) {
    frame.graphics.blitFourTaps(from, to, e_Mat, {{{-s, -s}, {-s, s}, {s, s}, {s, -s}}});
  };
  auto [blurred, spare] = frame.blurs;
  fourTaps(*frame.silhouette, *blurred, glow.spread);
  for (int step = 0; step < glow.steps; ++step) {
    // The taps move outwards: a spread of 0.5 gives 0.5, 1 and 1.5 texels in three steps.
    fourTaps(*blurred, *spare, glow.spread * float(step) + 0.5f);
    std::swap(blurred, spare);
  }
  m_Mat.properties["_WhiteTex"] = frame.silhouette;
  m_Mat.properties["_BlurTex"] = blurred;
  m_Mat.properties["_OutlineColor"] = glow.color;
  m_Mat.properties["_Mult"] = glow.strength;
}

OutlineGlowEffectScript::Glow OutlineGlowEffectScript::glowOf(OutlineGlowRenderer& marker) const {
  if (UseObjectBlurSettings) clampBlur(marker.ObjectBlurSteps, marker.ObjectBlurSpread);
  // The choices are separate: with UseObjectColors alone, a marker has its own colour but the
  // effect's strength and blur.
  return {UseObjectColors ? marker.OutlineColor : OutlineColor,
          UseObjectOutlineStrength ? marker.ObjectOutlineStrength : OutlineStrength,
          UseObjectBlurSettings ? marker.ObjectBlurSteps : BlurSteps,
          UseObjectBlurSettings ? marker.ObjectBlurSpread : BlurSpread};
}

}  // namespace waterlab::shell
