#pragma once

#include <optional>

#include "engine/core/node.h"
#include "engine/graphics/orbit.h"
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
// X, Y and CameDistance are pitch, heading and distance on every enabling.
class mk2maxCamera : public Component, public Orbit {
 public:
  bool KeYiZhuan = true;  // 可以转: one finger may turn the view.

  // Takes distance and angles from the camera's present pose.
  void Init() { takePose(node()); }
  void aim(const CameraPreset& preset);

 protected:
  void onEnable() override;
  void start() override;
  void lateUpdate() override;

 private:
  void turnWithFinger(const Touch& touch);
  void pinch(const Touch& first, const Touch& second);

  Touch oldTouch1, oldTouch2;
  bool pinching_ = false;  // The two fingers before have been measured.
};

}  // namespace waterlab::hx
