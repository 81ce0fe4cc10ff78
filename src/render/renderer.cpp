/*
 * Draws a whole frame: the shadows, then each visible camera, then the user interface on top. A
 * camera's scene goes into a borrowed picture, which its image effect or a plain copy carries to
 * the output. Effects call back into blit and its relatives while drawCamera runs, and these read
 * the frame's shared state: the item list, the camera's depth and the picture still to be
 * smoothed. What is borrowed from the pool is given back before the frame ends.
 */
#include "render/renderer.h"

#include "engine/application.h"

namespace waterlab::render {
namespace {

constexpr int kDepthBits = 24;

// Without those that lie beneath one that fills the screen.
std::vector<Camera*> visibleCameras(Scene& scene) {
  std::vector<Camera*> cameras = Camera::onScreen(scene);
  // Later cameras are drawn over earlier ones, so the search runs from the back.
  const auto full =
      std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* camera) { return !camera->inset; });
  // base() points one past the camera found. With full A, inset B, full C, inset D it points to D,
  // so A and B are erased and C stays.
  if (full != cameras.rend()) cameras.erase(cameras.begin(), full.base() - 1);
  return cameras;
}

}  // namespace

Antialiasing antialiasingFor(std::string_view glRenderer) {
  for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
    if (glRenderer.find(software) != std::string_view::npos) return Antialiasing::Smoothing;
  return Antialiasing::Multisampling;
}

Renderer::Renderer() : Renderer(antialiasingFor(reinterpret_cast<const char*>(glGetString(GL_RENDERER)))) {}

Renderer::Renderer(Antialiasing antialiasing) : antialiasing_(antialiasing) {
  // Blending expects colours already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Renderer::draw(Application& app, int width, int height) {
  GLint output = 0;
  // Noted before the passes bind framebuffers of their own; the output need not be framebuffer 0.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
  const float density = float(width) / app.screenSize().x;
  Scene& scene = app.scene();
  // Reset in place, because the mesh cache and the passes hold references to this object.
  cost_ = {};
  meshes_.forgetDeadMeshes();

  const std::vector<Camera*> cameras = visibleCameras(scene);
  // Without a full camera at the bottom, nothing else would cover the area around the insets.
  if (cameras.empty() || cameras.front()->inset) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  items_ = collect(scene);
  const std::vector<Lighting*> lighting = scene.all<Lighting>();
  // Comes before the cameras, whose scene pass reads the shadow picture. Only the first lighting
  // counts.
  shadows_.update(items_, lighting.empty() ? nullptr : lighting.front());

  for (const Camera* camera : cameras) {
    const Rect viewport = camera->viewport();
    const Size size =
        camera->inset ? glm::max(Size(glm::round(viewport.size * density)), 1) : Size{width, height};
    Surface destination{{size.x, size.y}, std::nullopt, GLuint(output), glm::round(viewport.min * density)};
    drawCamera(*camera, destination);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, output);
  uiPass_.draw(scene, {width, height}, density);
  pool_.endFrame();
}

void Renderer::drawCamera(const Camera& camera, Surface& destination) {
  const Size size{destination.width, destination.height};
  const Surface& picture = photograph(camera, size);
  if (camera.rendersDepth) {
    // A target's own depth is a renderbuffer, which shaders cannot sample, so the scene is drawn
    // once more with the depth shader into a texture.
    cameraDepth_ = &pool_.borrow(size, kDepthBits);
    cameraDepth_->bind();
    scenePass_.drawWith(program("object", "depth", 0), items_, camera, Color{0});
  }

  auto* effect = camera.node().tryGet<ImageEffect>();
  // If the guarded call reports failure, or the effect is no longer live after it, the plain copy
  // below takes its place.
  const bool drawn = effect && effect->live() &&
                     camera.scene().guarded([&] { effect->onRenderImage(*this, picture, destination); }) &&
                     effect->live();
  if (!drawn) blit(picture, destination, {"copy"}, 0);

  // Both pointers are cleared so that a later camera, or a surface lent out again, is not mistaken
  // for this one's.
  if (cameraDepth_) pool_.giveBack(*std::exchange(cameraDepth_, nullptr));
  unsmoothed_ = nullptr;
  pool_.giveBack(picture);
}

// The caller gives the picture back. The multisampled surface is needed only until its samples are
// resolved into the picture.
Surface& Renderer::photograph(const Camera& camera, Size size) {
  if (antialiasing_ == Antialiasing::Smoothing) {
    Surface& picture = pool_.borrow(size, kDepthBits);
    picture.bind();
    scenePass_.draw(items_, camera);
    unsmoothed_ = &picture;
    return picture;
  }
  const Surface& sampled = pool_.borrow(size, kDepthBits, 4);
  Surface& picture = pool_.borrow(size);
  sampled.bind();
  scenePass_.draw(items_, camera);
  sampled.target->copyTo(picture.target->framebuffer());
  pool_.giveBack(sampled);
  return picture;
}

Program& Renderer::program(std::string_view vertexShader, const std::string& fragmentShader, int pass,
                           bool smoothing) {
  const std::string defines =
      "#define PASS " + std::to_string(pass) + '\n' + (smoothing ? "#define SMOOTHING\n" : "");
  // Compiles at first use only. The vertex shader is not part of the key, so a fragment shader
  // must stay paired with a single vertex shader.
  return effectPrograms_.try_emplace({fragmentShader, pass, smoothing}, vertexShader, fragmentShader, defines)
      .first->second.use();
}

void Renderer::renderWithShader(const Camera& camera, RenderTexture& target, const std::string& shader) {
  Surface::of(target).bind();
  // A shader that is missing draws nothing, rather than leave the caller's layers half restored.
  if (supportsShader(shader))
    scenePass_.drawWith(program("object", shader, 0), items_, camera, camera.background);
}

void Renderer::blit(const RenderTexture& source, RenderTexture& target, const EffectMaterial& material,
                    int pass) {
  // Only a read of the camera's own picture smooths; passes over intermediate textures do not
  // smooth again.
  Program& shader = program("screen", material.shader, pass, &source == unsmoothed_);
  int unit = 0;
  const auto bindTexture = [&](std::string_view name, const RenderTexture* texture) {
    // Skipped textures take no unit, so the units used stay consecutive.
    if (!texture || !shader.has(name)) return;
    Surface::of(*texture).target->bindTexture(unit);
    shader.set(name, unit++);
  };
  bindTexture("_MainTex", &source);
  bindTexture("_CameraDepth", cameraDepth_);
  for (const auto& [name, value] : material.properties) {
    if (const auto* number = std::get_if<float>(&value)) shader.set(name, *number);
    if (const auto* vector = std::get_if<Vec4>(&value)) shader.set(name, *vector);
    if (const auto* texture = std::get_if<const RenderTexture*>(&value)) bindTexture(name, *texture);
  }
  const Surface& surface = Surface::of(target);
  surface.bind();
  if (material.drawsAll()) return screen_.draw();
  const Vec2 size{target.width, target.height};
  // Rounds outwards to whole pixels: 0.255 to 0.505 of a width of 100 becomes pixels 25 to 51, a
  // scissor 26 wide.
  const Size from = glm::max(glm::floor(material.area.min * size), Vec2{0}),
             to = glm::min(glm::ceil(material.area.max() * size), size);
  if (glm::any(glm::lessThanEqual(to, from))) return;
  glEnable(GL_SCISSOR_TEST);
  // The scissor counts from the framebuffer's corner, so an inset's own corner is added.
  glScissor(surface.corner.x + from.x, surface.corner.y + from.y, to.x - from.x, to.y - from.y);
  screen_.draw();
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::blitFourTaps(const RenderTexture& source, RenderTexture& target,
                            const EffectMaterial& material, const std::array<Vec2, 4>& taps) {
  const Vec2 size{source.width, source.height};
  // Taps are in source pixels: {1, -1} on 200 by 100 becomes {0.005, -0.01}. The values stay with
  // the program, and blit then picks the same one by the same key.
  program("screen", material.shader, 0, &source == unsmoothed_)
      .set("uFirstTaps", Vec4{taps[0] / size, taps[1] / size})
      .set("uLastTaps", Vec4{taps[2] / size, taps[3] / size});
  blit(source, target, material, 0);
}

}  // namespace waterlab::render
