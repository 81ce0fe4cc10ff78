#pragma once

#include <optional>

#include "engine/core/node.h"
#include "engine/input/input.h"

namespace waterlab::hx {

// Where the camera is to glide. What is left out keeps its value.
struct CameraPreset {
  std::optional<Ref<Node>> target;
  std::optional<float> distance;
  std::optional<float> heading;
  std::optional<float> pitch;
};

// Orbits a pivot that glides after `targetTO`. One finger turns the view, two zoom it.
class mk2maxCamera : public Component {
 public:
  bool KeYiZhuan = true;  // 可以转: one finger may turn the view.
  Ref<Node> target;       // The pivot; made when missing.
  Ref<Node> targetTO;     // What the pivot glides to.
  Vec3 targetOffset{0};
  float distance = 5;
  float maxDistance = 20;
  float minDistance = 0.6f;
  float xSpeed = 200;
  float ySpeed = 200;
  int yMinLimit = -80;
  int yMaxLimit = 80;
  int zoomRate = 40;
  float zoomDampening = 5;
  float xDeg = 0;  // Wanted heading.
  float yDeg = 0;  // Wanted pitch.
  float currentDistance = 0;
  float desiredDistance = 0;
  float X = 0;  // Pitch, heading and distance on every enabling.
  float Y = 0;
  float CameDistance = 0;

  // Takes distance and angles from the camera's present pose.
  void Init();
  void aim(const CameraPreset& preset);

 protected:
  void onEnable() override;
  void start() override;
  void lateUpdate() override;

 private:
  void turnWithFinger(const Touch& touch);
  void glide();
  void pinch(const Touch& first, const Touch& second);

  Touch oldTouch1, oldTouch2;
};

}  // namespace waterlab::hx
