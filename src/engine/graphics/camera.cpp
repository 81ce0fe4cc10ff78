/*
 * Keeps a process-wide list of cameras and converts between world and screen for each of them.
 * onLoad registers a camera, onScreen filters and sorts the list, and picking by point relies on
 * that order. The point conversions share pixelsPerUnit, which must agree with projection on
 * viewport, field of view and mirroring, or picking would miss what is drawn.
 */
#include "engine/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/application.h"

namespace waterlab {
namespace {

struct CameraList {
  std::vector<Ref<Camera>> cameras;
};

}  // namespace

void Camera::onLoad() {
  auto& cameras = app().processWide<CameraList>().cameras;
  // The list outlives scenes, so references that have become null are dropped before each
  // addition.
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
  cameras.emplace_back(this);
}

std::vector<Camera*> Camera::onScreen(Scene& scene) {
  std::vector<Camera*> live;
  for (const Ref<Camera>& camera : scene.app().processWide<CameraList>().cameras)
    if (camera && camera->live()) live.push_back(camera.get());
  // Stable, so cameras of equal depth keep the order in which they were loaded.
  std::stable_sort(live.begin(), live.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return live;
}

Camera* Camera::at(Scene& scene, Vec2 point) {
  Camera* topmost = nullptr;
  // No early exit: the last match is drawn last and so lies on top.
  for (Camera* camera : onScreen(scene))
    if (camera->viewport().contains(point)) topmost = camera;
  return topmost;
}

Camera& Camera::main(Scene& scene) { return scene.find("Main Camera").get<Camera>(); }

// Depth, background, culling mask and the drawing flags stay this camera's own.
void Camera::copyViewOf(const Camera& other) {
  node().setPosition(other.node().position());
  node().setRotation(other.node().rotation());
  fieldOfView = other.fieldOfView;
  nearPlane = other.nearPlane;
  farPlane = other.farPlane;
  inset = other.inset;
  mirrored = other.mirrored;
}

Rect Camera::viewport() const { return inset ? inset->screenRect() : Rect{{0, 0}, app().screenSize()}; }

Mat4 Camera::view() const { return glm::inverse(Pose{node().position(), node().rotation()}.matrix()); }

Mat4 Camera::projection() const {
  const Vec2 size = viewport().size;
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), size.x / size.y, nearPlane, farPlane) *
         Pose{.scale = {1, mirrored ? -1 : 1, 1}}.matrix();
}

// The height serves both axes because the field of view is vertical: 90 degrees over 600 pixels
// give 300 / tan(45°) = 300.
Vec2 Camera::pixelsPerUnit() const {
  return Vec2{1, mirrored ? -1 : 1} * viewport().size.y / 2.f / std::tan(glm::radians(fieldOfView) / 2);
}

Ray Camera::rayThrough(Vec2 screenPoint) const {
  const Vec3 eye = node().position();
  return {eye, glm::normalize(screenToWorld({screenPoint, 1}) - eye)};
}

// The conjugate undoes the unit rotation. A point behind the camera gets a negative z and comes
// out mirrored about the centre, so look at z before using x and y.
Vec3 Camera::worldToScreen(Vec3 point) const {
  const Vec3 seen = glm::conjugate(node().rotation()) * (point - node().position());
  return {viewport().centre() + Vec2(seen) / seen.z * pixelsPerUnit(), seen.z};
}

// z scales the whole slope, so it is the depth along the camera's axis and not the length of the
// ray.
Vec3 Camera::screenToWorld(Vec3 point) const {
  const Vec2 slope = (Vec2(point) - viewport().centre()) / pixelsPerUnit();
  return node().position() + node().rotation() * (Vec3(slope, 1) * point.z);
}

}  // namespace waterlab
