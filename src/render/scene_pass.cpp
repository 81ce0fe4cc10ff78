#include "render/scene_pass.h"

namespace waterlab::render {
namespace {

constexpr int kShadowUnit = 0, kPrintUnit = 1;

// The world height of a liquid's surface. In a tilted vessel it takes the same share of the vessel's
// vertical extent as it did upright.
float surfaceHeight(const DrawItem& item) {
  const Mesh& mesh = *item.renderer->mesh;
  const float upright = item.material().surfaceHeight();
  if (glm::normalize(Vec3(item.toWorld[1])).y > 0.9999f) return transformPoint(item.toWorld, kUp * upright).y;
  const Vec4 heightOf = glm::transpose(item.toWorld)[1];
  float lowest = kInfinity, highest = -kInfinity;
  for (const Vertex& vertex : mesh.vertices) {
    const float height = glm::dot(heightOf, Vec4(vertex.position, 1));
    lowest = std::min(lowest, height);
    highest = std::max(highest, height);
  }
  return blend(lowest, highest, (upright - mesh.bounds.min.y) / mesh.bounds.size().y);
}

void enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

void ScenePass::draw(const DrawList& all, const Camera& camera) {
  glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  shadows_.bindTexture(kShadowUnit);
  print_.bind(printAtlas(), kPrintUnit);
  for (Program& program : programs_) setCameraUniforms(program.use(), camera);

  Program* current = nullptr;
  for (const DrawItem& item : visibleInOrder(all, camera, camera.cullingMask)) {
    const Shading shading = item.material().shading;
    if (Program* program = &programs_[std::size_t(shading)]; program != current) {
      current = &program->use();
      enable(GL_BLEND, !item.opaque());
      enable(GL_CULL_FACE, shading != Shading::Glass && shading != Shading::Liquid);
      glDepthMask(item.opaque());
    }
    drawItem(*current, item);
  }
  glDepthMask(GL_TRUE);
  for (GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE}) glDisable(capability);
}

void ScenePass::setCameraUniforms(Program& program, const Camera& camera) {
  constexpr std::int64_t kClockPeriod = 1000 * kFramesPerSecond;  // Keeps the shaders' time precise.
  program.set("uViewProjection", camera.projection() * camera.view())
      .set("uEye", camera.node().position())
      .set("uTowardsLight", shadows_.towardsLight())
      .set("uToSurface", shadows_.toSurface())
      .set("uTime", float(camera.scene().frame() % kClockPeriod) * kFrameTime)
      .set("uShadow", kShadowUnit)
      .set("uPrint", kPrintUnit);
}

void ScenePass::drawItem(Program& program, const DrawItem& item) {
  const Material& material = item.material();
  program.set("uToWorld", item.toWorld).set("uColor", material.color);
  if (material.shading == Shading::Liquid)
    program.set("uSurface", surfaceHeight(item))
        .set("uMeniscus", material.meniscus * glm::length(Vec3(item.toWorld[1])));
  if (material.shading == Shading::Stream)
    program.set("uTexture", Vec2{material.textureScale.y, material.textureOffset.y});
  if (material.shading == Shading::Particles)
    program.set("uDrift", Vec4{material.drift, material.driftRate}).set("uGrowth", material.growth);
  meshes_.draw(item.renderer->mesh);
}

}  // namespace waterlab::render
