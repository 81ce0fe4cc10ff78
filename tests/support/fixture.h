#pragma once

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "scenes/labware/parts.h"
#include "support/rehearsal.h"

// Small scenes for tests of single components.
namespace waterlab::testing {

inline constexpr Vec2 kFixtureScreen{400, 400};
inline constexpr Vec2 kMiddle = {200, 200};

// "Main Camera" at z = -10, looking at the origin; there one unit is 20 pixels.
inline Camera& fixtureCamera(Scene& scene) {
  auto& camera = scene.add("Main Camera", {0, 0, -10}).add<Camera>();
  camera.fieldOfView = 90;
  camera.background = {0, 0, 0, 1};
  return camera;
}

// A flat-coloured square with a collider.
inline Node& tile(Node& parent, std::string name, Vec3 at, float size = 2,
                  Color color = {0.5f, 0.5f, 0.5f, 1}) {
  const Vec3 half{size / 2, size / 2, 0.01f};
  Node& node = parent.addChild(std::move(name), at);
  node.add<MeshRenderer>(scenes::Shape().box(-half, half).mesh(),
                         Material{.shading = Shading::Unlit, .color = color});
  node.add<BoxCollider>(Bounds{-half, half});
  return node;
}

inline Vec2 pixelOf(float x, float y) { return kMiddle + 20.f * Vec2{x, y}; }

// A laboratory with only that camera, to which the test adds what it needs.
struct Fixture : Rehearsal {
  explicit Fixture(Device device = Device::Mouse)
      : Rehearsal([](Scene& scene) { fixtureCamera(scene); }, {device, kFixtureScreen}) {}

  Scene& scene = app.scene();
  Node& root = scene.root();
  Camera& camera = Camera::main(scene);

  void frames(int count) {
    for (int i = 0; i < count; ++i) student.frame();
  }
};

inline bool near(Vec3 a, Vec3 b, float tolerance = 1e-3f) { return glm::distance(a, b) <= tolerance; }

}  // namespace waterlab::testing
