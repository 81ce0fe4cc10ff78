#include <gtest/gtest.h>

#include "engine/graphics/lighting.h"
#include "scenes/widgets/theme.h"
#include "support/fixture.h"
#include "support/offscreen.h"

namespace waterlab::testing {
namespace {

struct Rendering : ::testing::Test, Fixture {
  Offscreen offscreen;
  Vec3 at(Vec2 pixel) { return offscreen.photograph(app).at(pixel); }
};

TEST_F(Rendering, ALiquidStandsAtItsLevelClampsAndStaysHorizontal) {
  Node& vessel = root.addChild("Vessel");
  vessel.add<scenes::Cavity>(scenes::Shape().box({-4, -4, -0.1f}, {4, 4, 0.1f}).mesh(), 2.f, 0.f);
  Material& material = scenes::pourInto(vessel, {.color = {1, 0, 0, 1}, .emptyAt = 0.5f, .fullAt = -0.5f})
                           .get<MeshRenderer>()
                           .material;
  const auto wet = [&](float x, float y) { return at(pixelOf(x, y)).r > 0.5f; };
  for (const auto& [offset, surface] : {std::pair{0.f, -1.f}, {-0.5f, 2.f}, {-48.f, 2.f}}) {
    material.textureOffset.y = offset;
    EXPECT_TRUE(wet(0, surface - 0.4f) && !wet(0, surface + 0.3f)) << offset;
  }
  vessel.rotate(90, kForward);
  EXPECT_TRUE(wet(3, 1.5f) && wet(-3, 1.5f) && !wet(3, 2.5f));
  material.textureOffset.y = 9;
  EXPECT_FALSE(wet(0, -3.7f));
}

TEST_F(Rendering, InsetsLieOverTheMainViewAndTheCanvasOverBothAtAnyDensity) {
  tile(root, "Wall", {0, 0, 0}, 30, {1, 0, 0, 1});
  Node& canvas = Canvas::create(scene, "Canvas");
  auto& inset = scene.add("Inset", {100, 0, 0}).add<Camera>();
  inset.depth = 1;
  inset.background = {0, 1, 0, 1};
  inset.inset = scenes::area(canvas, "Corner", {{0, 0}, {0, 0}, {600, 600}}).get<UiRect>();
  scenes::box(canvas, "Card", {{0, 0}, {0, 0}, {300, 300}}, {{0, 0, 1, 1}});
  for (float density : {1.f, 2.5f}) {
    const Photo photo = offscreen.photograph(app, density);
    EXPECT_EQ(photo.at(Vec2{98} * density), kForward);
    EXPECT_EQ(photo.at(Vec2{102} * density), kUp);
    EXPECT_EQ(photo.at(Vec2{202} * density), kRight);
  }
}

TEST_F(Rendering, AShadowFollowsItsObject) {
  camera.node().local = {{0, 10, 0}, euler(90, 0, 0)};
  root.addChild("Light").add<Lighting>(Vec2{20, 20}).direction = {1, -1, 0};
  root.addChild("Bench").add<MeshRenderer>(scenes::Shape().box({-9, -1, -9}, {9, 0, 9}).mesh(),
                                           Material{.shading = Shading::Backdrop});
  Node& block = root.addChild("Block");
  scenes::drawSolid(block, scenes::Shape().box({-1, 0, -1}, {1, 1.5f, 1}).mesh());
  const float lit = at(pixelOf(-6, 0)).r;
  EXPECT_LT(at(pixelOf(1.5f, 0)).r, lit - 0.1f);
  block.setPosition({0, 0, 5});
  EXPECT_EQ(at(pixelOf(1.5f, 0)).r, lit);
}

}  // namespace
}  // namespace waterlab::testing
