/*
 * Photographs small scenes with an offscreen renderer and judges them by the colours of chosen
 * pixels. The tests with pictures share a fixture that joins the scene, camera and app to a
 * renderer living as long as the test. A test builds nodes, photographs, changes something through
 * a reference it has kept, and photographs again. Where a second opinion is needed, a fresh
 * Offscreen draws the same app and the two pictures are compared. The choice of antialiasing by
 * renderer name is checked without any picture.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/graphics/lighting.h"
#include "scenes/widgets/theme.h"
#include "support/fixture.h"
#include "support/offscreen.h"

namespace waterlab::testing {
namespace {

struct Rendering : ::testing::Test, Fixture {
  Offscreen offscreen;
  // Draws a new picture on every call, so the colour belongs to the scene as it stands at that
  // moment.
  Vec3 at(Vec2 pixel) { return offscreen.photograph(app).at(pixel); }
};

// Hands the camera's picture on unchanged, as an effect does where it draws nothing of its own.
struct PassOn : ImageEffect {
  void onRenderImage(Graphics& graphics, const RenderTexture& source, RenderTexture& destination) override {
    graphics.blit(source, destination, {"copy"}, 0);
  }
};

TEST(Antialiasing, SoftwareRenderersSmoothTheirPicturesInstead) {
  using enum render::Antialiasing;
  // The first row spells out std::pair and so fixes the element type; the later rows are converted
  // to it.
  for (const auto& [name, expected] :
       {std::pair{"llvmpipe (LLVM 15.0.6, 256 bits)", Smoothing},
        {"softpipe", Smoothing},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)))", Smoothing},
        {"Apple Software Renderer", Smoothing},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Multisampling},
        {"Adreno (TM) 610", Multisampling},
        {"Mali-G52", Multisampling}})
    EXPECT_EQ(render::antialiasingFor(name), expected) << name;
}

TEST_F(Rendering, EitherAntialiasingSoftensASlantedEdgeAndKeepsFlatColours) {
  // The turn by 20 degrees makes the edges cut through pixels; upright edges could fall exactly
  // between two pixels and leave nothing to soften.
  tile(root, "Card", {0, 0, 0}, 8, {1, 1, 1, 1}).rotate(20, kForward);
  for (const auto antialiasing : {render::Antialiasing::Multisampling, render::Antialiasing::Smoothing})
    for (const bool throughAnEffect : {false, true}) {
      if (throughAnEffect) camera.node().add<PassOn>();
      const Photo photo = Offscreen(antialiasing).photograph(app);
      // The predicate ignores the byte it is handed and counts along in i instead. After the
      // increment, i % 4 == 1 holds for bytes 0, 4, 8 and so on, the reds of the RGBA data. A red
      // from 41 to 214 is neither card nor background, so its pixel is partly covered.
      const auto between =
          std::count_if(photo.rgba.begin(), photo.rgba.end(), [&, i = 0](std::uint8_t) mutable {
            const std::uint8_t red = photo.rgba[i++];
            return i % 4 == 1 && red > 40 && red < 215;
          });
      // The card's edges are about 640 pixels long; more than half of them are partly covered.
      EXPECT_GT(between, 320) << int(antialiasing) << throughAnEffect;
      EXPECT_EQ(photo.at(kMiddle), Vec3{1}) << int(antialiasing) << throughAnEffect;
      EXPECT_EQ(photo.at({5, 5}), Vec3{0}) << int(antialiasing) << throughAnEffect;
    }
}

TEST_F(Rendering, ALiquidStandsAtItsLevelClampsAndStaysHorizontal) {
  Node& vessel = root.addChild("Vessel");
  vessel.add<scenes::Cavity>(scenes::Shape().box({-4, -4, -0.1f}, {4, 4, 0.1f}).mesh(), 2.f, 0.f);
  // A reference to the renderer's own material, so that an offset written below shows in the next
  // photograph.
  Material& material = scenes::pourInto(vessel, {.color = {1, 0, 0, 1}, .emptyAt = 0.5f, .fullAt = -0.5f})
                           .get<MeshRenderer>()
                           .material;
  const auto wet = [&](float x, float y) { return at(pixelOf(x, y)).r > 0.5f; };
  // Offset 0 lies halfway from emptyAt 0.5 to fullAt -0.5, and the surface stands at -1, halfway
  // from the floor at -4 to the full level of 2. Offset -0.5 is exactly full, and -48 lies far
  // beyond full, yet must show the same level.
  for (const auto& [offset, surface] : {std::pair{0.f, -1.f}, {-0.5f, 2.f}, {-48.f, 2.f}}) {
    material.textureOffset.y = offset;
    EXPECT_TRUE(wet(0, surface - 0.4f) && !wet(0, surface + 0.3f)) << offset;
  }
  // The offset is still -48, so the vessel is full when it is tipped on its side. The surface must
  // stay level at 2 across the picture: wet at 1.5 on both sides and dry at 2.5.
  vessel.rotate(90, kForward);
  EXPECT_TRUE(wet(3, 1.5f) && wet(-3, 1.5f) && !wet(3, 2.5f));
  // An offset beyond emptyAt is held at empty, so even a point 0.3 above the floor is dry.
  material.textureOffset.y = 9;
  EXPECT_FALSE(wet(0, -3.7f));
}

TEST_F(Rendering, InsetsLieOverTheMainViewAndTheCanvasOverBothAtAnyDensity) {
  tile(root, "Wall", {0, 0, 0}, 30, {1, 0, 0, 1});
  Node& canvas = Canvas::create(scene, "Canvas");
  // This camera stands 100 units aside, away from the wall, so its part of the picture shows its
  // green background alone.
  auto& inset = scene.add("Inset", {100, 0, 0}).add<Camera>();
  inset.depth = 1;
  inset.background = {0, 1, 0, 1};
  inset.inset = scenes::area(canvas, "Corner", {{0, 0}, {0, 0}, {600, 600}}).get<UiRect>();
  scenes::box(canvas, "Card", {{0, 0}, {0, 0}, {300, 300}}, {{0, 0, 1, 1}});
  for (float density : {1.f, 2.5f}) {
    const Photo photo = offscreen.photograph(app, density);
    // The samples lie two pixels either side of the borders expected at 100 and 200 pixels, where
    // the card and the inset end: blue card, green inset, red wall. Positions grow with the
    // density, so at 2.5 the first sample is at pixel 245.
    EXPECT_EQ(photo.at(Vec2{98} * density), kForward);
    EXPECT_EQ(photo.at(Vec2{102} * density), kUp);
    EXPECT_EQ(photo.at(Vec2{202} * density), kRight);
  }
}

// Of a frame only the rim is drawn; its round corners must still be whole, and its middle clear.
TEST_F(Rendering, AFrameInksItsWholeRimAndNothingWithin) {
  Node& canvas = Canvas::create(scene, "Canvas");
  scenes::box(canvas, "Frame", scenes::filling(40),
              {.color = {0, 0, 0, 0}, .cornerRadius = 60, .border = {0, 1, 0, 1}, .borderWidth = 6});
  const Photo photo = offscreen.photograph(app);
  const auto inked = [&](Vec2 pixel) { return photo.at(pixel).g > 0.3f; };
  // From the middle of each side and from a corner towards the middle: clear, then the rim, then clear.
  for (const Vec2 from :
       {Vec2{0, 200}, Vec2{399, 200}, Vec2{200, 0}, Vec2{200, 399}, Vec2{0, 0}, Vec2{399, 399}}) {
    int crossings = 0;
    bool wasInked = false;
    // A step of 1/512 is exact in binary, so t reaches 1 without rounding error. Over some 200
    // pixels it moves less than half a pixel along either axis, so no pixel of a thin rim is
    // jumped over.
    for (float t = 0; t <= 1; t += 1.f / 512) {
      const bool now = inked(glm::round(blend(from, kMiddle, t)));
      crossings += now != wasInked;
      wasInked = now;
    }
    // One change on entering the rim and one on leaving it. A gap in a corner would give 0, and
    // ink inside the frame would give more than 2.
    EXPECT_EQ(crossings, 2) << from.x << ", " << from.y;
  }
  EXPECT_FALSE(inked(kMiddle));
}

TEST_F(Rendering, AShadowFollowsItsObject) {
  // The camera looks straight down from a height of 10, so the second argument of pixelOf now runs
  // along z.
  camera.node().local = {{0, 10, 0}, euler(90, 0, 0)};
  root.addChild("Light").add<Lighting>(Vec2{20, 20}).direction = {1, -1, 0};
  root.addChild("Bench").add<MeshRenderer>(scenes::Shape().box({-9, -1, -9}, {9, 0, 9}).mesh(),
                                           Material{.shading = Shading::Backdrop});
  Node& block = root.addChild("Block");
  scenes::drawSolid(block, scenes::Shape().box({-1, 0, -1}, {1, 1.5f, 1}).mesh());
  // The light falls at 45 degrees towards +x. The block is 1.5 high and ends at x = 1, so its
  // shadow on the bench reaches x = 2.5: the point at 1.5 is shaded, the one at -6 lit.
  const float lit = at(pixelOf(-6, 0)).r;
  EXPECT_LT(at(pixelOf(1.5f, 0)).r, lit - 0.1f);
  // At z = 5 the block and its shadow span z from 4 to 6, which leaves the old point with exactly
  // the colour of the open bench.
  block.setPosition({0, 0, 5});
  EXPECT_EQ(at(pixelOf(1.5f, 0)).r, lit);
}

// Only what moves is flattened again, onto a kept picture of the rest: the shadows must be those that a
// renderer drawing everything afresh would give.
TEST_F(Rendering, ShadowsKeptFromEarlierFramesAreThoseDrawnAfresh) {
  camera.node().local = {{0, 10, 0}, euler(90, 0, 0)};
  Lighting& light = root.addChild("Light").add<Lighting>(Vec2{20, 20});
  light.direction = {1, -1, 0};
  root.addChild("Bench").add<MeshRenderer>(scenes::Shape().box({-9, -1, -9}, {9, 0, 9}).mesh(),
                                           Material{.shading = Shading::Backdrop});
  std::vector<Node*> blocks;
  for (float z : {-5.f, 0.f, 5.f}) {
    blocks.push_back(&root.addChild("Block", {-4, 0, z}));
    scenes::drawSolid(*blocks.back(), scenes::Shape().box({-1, 0, -1}, {1, 1.5f, 1}).mesh());
  }
  // The changes build on one another and must run in this order; each lambda works on the nodes
  // and the light by reference.
  const std::vector<std::function<void()>> changes{[&] {
                                                     blocks[0]->setPosition({-2, 0, -5});
                                                   },  // One moves, and goes on moving.
                                                   [&] {
                                                     blocks[0]->setPosition({0, 0, -5});
                                                   },
                                                   [&] {},  // It stops.
                                                   [&] {
                                                     blocks[1]->setPosition({2, 0, 0});
                                                   },  // Another starts.
                                                   [&] {
                                                     blocks[0]->setPosition({4, 0, -5});
                                                   },  // The first again, with the second standing.
                                                   [&] { blocks[2]->hide(); },
                                                   [&] {
                                                     blocks[2]->show(), blocks[1]->setPosition({-4, 0, 0});
                                                   },
                                                   [&] {
                                                     // No block moves here, yet every shadow changes, so
                                                     // a picture kept for the old direction must not be
                                                     // used again.
                                                     light.direction = {-1, -1, 0.5f};
                                                   }};
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    const Photo kept = offscreen.photograph(app);
    // The member renderer has drawn the earlier frames, while the temporary one has no past.
    // Comparing the whole byte arrays lets no stale shadow pass, wherever it lies.
    EXPECT_EQ(kept.rgba, Offscreen().photograph(app).rgba) << "after change " << i;
  }
}

}  // namespace
}  // namespace waterlab::testing
