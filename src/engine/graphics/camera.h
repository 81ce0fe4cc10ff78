#pragma once

#include "engine/core/node.h"
#include "engine/ui/ui_rect.h"

namespace waterlab {

// Looks along its object's z axis. Cameras are drawn by rising depth, each over the ones before it.
class Camera : public Component {
 public:
  float fieldOfView = 60;  // Vertical.
  float nearPlane = 0.2f;
  float farPlane = 150;
  int depth = 0;
  Color background = rgb(0xdfe6ea);
  std::uint32_t cullingMask = ~0u;  // A bit for each layer that is drawn.
  Ref<UiRect> inset;                // The part of the screen to fill; unset: all of it.

  bool mirrored = false;      // The picture is upside down.
  bool clears = true;         // Otherwise it draws over what is in its target.
  bool rendersDepth = false;  // Its image effect can read "_CameraDepth".

  // The live cameras, the lowest first.
  static std::vector<Camera*> onScreen(Scene& scene);
  // The topmost one that covers `point`, or null.
  static Camera* at(Scene& scene, Vec2 point);
  // The one on the object "Main Camera".
  static Camera& main(Scene& scene);

  // Takes the pose and the lens of `other`.
  void copyViewOf(const Camera& other);

  Rect viewport() const;
  Mat4 view() const;
  Mat4 projection() const;

  Ray rayThrough(Vec2 screenPoint) const;
  // In both, z is the distance in front of the camera.
  Vec3 worldToScreen(Vec3 point) const;
  Vec3 screenToWorld(Vec3 point) const;

 protected:
  void onLoad() override;

 private:
  Vec2 pixelsPerUnit() const;  // At a distance of 1.
};

}  // namespace waterlab
