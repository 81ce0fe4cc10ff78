#pragma once

#include "engine/graphics/orbit.h"
#include "spectro/bench/bench.h"

namespace waterlab::spectro {

// The heading that faces the bench.
inline constexpr float kFacingBench = -180;

// Where the camera is to glide, and how near and how steep the student may then take it.
struct View {
  Ref<Node> target;
  float distance;
  float minDistance;
  float pitch;
  float heading = kFacingBench;
  int maxPitch = 30;
};

// Orbits a pivot that glides after `targetTO`. The right button turns the view, the wheel zooms it.
// X, Y and CameDistance are pitch, heading and distance at the start.
class maxCamera : public BenchComponent, public Orbit {
 public:
  using BenchComponent::BenchComponent;

  bool KG = true;   // 开关, "switch": the view may be turned,
  bool KG1 = true;  // and zoomed.

  // Takes distance and angles from the camera's present pose.
  void Init() { takePose(node()); }
  void aim(const View& view);

 protected:
  void onEnable() override { Init(); }
  void start() override;
  void lateUpdate() override;

 private:
  void steer();
};

// A press on its object takes the camera to a view.
class Came : public BenchComponent {
 public:
  Came(Bench& bench, View view) : BenchComponent(bench), view(std::move(view)) {}

  View view;
  bool XianDing1 = true;  // 限定, "limit": from there the view may be turned,
  bool XianDing2 = true;  // and zoomed.
  bool KG = true;         // 开关, "switch": active.

  void apply();
  void onMouseDown() override {
    if (KG) apply();
  }
};

}  // namespace waterlab::spectro
