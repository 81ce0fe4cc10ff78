#include "render/renderer.h"

#include "engine/application.h"
#include "engine/ui/canvas.h"

namespace waterlab::render {

Renderer::Renderer() {
  glFrontFace(GL_CW);  // Space is left-handed.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Renderer::draw(Application& app, int width, int height) {
  GLint output = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
  const float density = float(width) / app.screenSize().x;
  Scene& scene = app.scene();
  cost_ = {};
  meshes_.forgetDeadMeshes();

  const std::vector<Camera*> cameras = Camera::onScreen(scene);
  // Cameras beneath one that fills the screen cannot be seen.
  std::size_t first = 0;
  for (std::size_t i = 0; i < cameras.size(); ++i)
    if (!cameras[i]->inset) first = i;
  if (cameras.empty() || cameras[first]->inset) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  const DrawList items = collect(scene);
  const std::vector<Lighting*> lighting = scene.all<Lighting>();
  shadows_.update(items, lighting.empty() ? nullptr : lighting.front());

  for (std::size_t i = first; i < cameras.size(); ++i) {
    const Rect viewport = cameras[i]->viewport();
    const Size corner = glm::round(viewport.min * density);
    const Size size = cameras[i]->inset ? Size(glm::round(viewport.size * density)) : Size{width, height};
    render(items, *cameras[i], glm::max(size, 1), i - first).bindTexture(0);
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glViewport(corner.x, corner.y, size.x, size.y);
    copy_.use();
    screen_.draw();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, output);
  drawUi(scene, {width, height}, density);
}

const Target& Renderer::render(const DrawList& items, const Camera& camera, Size size, std::size_t index) {
  if (views_.size() <= index) views_.resize(index + 1);
  std::unique_ptr<View>& view = views_[index];
  if (!view || view->picture.size() != size) view = std::make_unique<View>(size, samples_);
  view->sampled.bind();
  scenePass_.draw(items, camera);
  view->sampled.copyTo(view->picture.framebuffer());
  return view->picture;
}

void Renderer::drawUi(Scene& scene, Size size, float density) {
  painter_.begin(density);
  for (const Canvas* canvas : scene.all<Canvas>()) canvas->paint(painter_);
  const std::vector<UiVertex>& vertices = painter_.vertices();
  if (vertices.empty()) return;

  glViewport(0, 0, size.x, size.y);
  glEnable(GL_BLEND);
  uiAtlas_.bind(painter_.atlas(), 0);
  uiProgram_.use().set("uScreen", Vec2(size));
  uiGeometry_.bind();
  uiGeometry_.upload(vertices.data(), vertices.size() * sizeof(UiVertex), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
  cost_.count(vertices.size());
  glDisable(GL_BLEND);
}

}  // namespace waterlab::render
