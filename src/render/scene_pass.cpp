/*
 * Draws the items a camera sees, either each with the program for its shading or all solid and
 * glass ones with one given program. Both ways set up clearing, winding and depth testing first,
 * then the camera's uniforms, then go through the items in the order of visibleInOrder. Opaque
 * items therefore fill the depth buffer before blended ones are laid over them from far to near.
 * The state switched on here is switched off again at the end.
 */
#include "render/scene_pass.h"

namespace waterlab::render {
namespace {

constexpr int kShadowUnit = 0, kPrintUnit = 1;

// The world height of a liquid's surface. In a tilted vessel it takes the same share of the vessel's
// vertical extent as it did upright.
float surfaceHeight(const DrawItem& item) {
  const Mesh& mesh = *item.renderer->mesh;
  const float upright = item.material().surfaceHeight();
  // Less than about 0.8 degrees from upright, the height is transformed directly, without a walk
  // through the vertices.
  if (glm::normalize(Vec3(item.toWorld[1])).y > 0.9999f) return transformPoint(item.toWorld, kUp * upright).y;
  // This is the matrix row that yields world y, so one dot product gives a vertex's height.
  const Vec4 heightOf = glm::transpose(item.toWorld)[1];
  float lowest = kInfinity, highest = -kInfinity;
  for (const Vertex& vertex : mesh.vertices) {
    const float height = glm::dot(heightOf, Vec4(vertex.position, 1));
    lowest = std::min(lowest, height);
    highest = std::max(highest, height);
  }
  // A surface at 4 in a mesh from 0 to 10 has share 0.4; if the tilted mesh spans 20 to 26, it
  // lies at 22.4.
  return blend(lowest, highest, (upright - mesh.bounds.min.y) / mesh.bounds.size().y);
}

void enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void begin(const Camera& camera, Color background) {
  glClearColor(background.r, background.g, background.b, 1);
  if (camera.clears) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Mirroring reverses the winding of every triangle, so the front face flips with it.
  glFrontFace(camera.mirrored ? GL_CCW : GL_CW);  // Space is left-handed.
  glEnable(GL_DEPTH_TEST);
}

}  // namespace

void ScenePass::drawWith(Program& program, const DrawList& all, const Camera& camera, Color background) {
  begin(camera, background);
  setCameraUniforms(program.use(), camera);
  for (const DrawItem& item : visibleInOrder(all, camera))
    if (item.opaque() || item.material().shading == Shading::Glass) drawItem(program, item);
  glDisable(GL_DEPTH_TEST);
}

void ScenePass::draw(const DrawList& all, const Camera& camera) {
  begin(camera, camera.background);
  shadows_.bindTexture(kShadowUnit);
  print_.bind(printAtlas(), kPrintUnit);
  // Uniforms stay with their program, so setting them once per camera serves all its items.
  for (Program& program : programs_) setCameraUniforms(program.use(), camera);

  Program* current = nullptr;
  for (const DrawItem& item : visibleInOrder(all, camera)) {
    const Shading shading = item.material().shading;
    // State changes only when the program does, and follows the first item of a run. This relies
    // on items of one shading agreeing on opaque().
    if (Program* program = &programs_[std::size_t(shading)]; program != current) {
      current = &program->use();
      enable(GL_BLEND, !item.opaque());
      enable(GL_CULL_FACE, shading != Shading::Glass && shading != Shading::Liquid);
      // Blended items are still tested against depth but do not write it, so they cannot hide what
      // is drawn after them.
      glDepthMask(item.opaque());
    }
    drawItem(*current, item);
  }
  // glClear obeys the depth mask, so with it left off the next camera's depth would not be
  // cleared.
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
  // The meniscus is scaled by the length of the item's upward axis, from the mesh's units to the
  // world's.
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
