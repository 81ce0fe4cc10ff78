#include <gtest/gtest.h>

#include "scenes/labware/cameras.h"
#include "shell/outline/hover_outline.h"
#include "shell/outline/outline_effect.h"
#include "support/fixture.h"
#include "support/offscreen.h"

namespace waterlab::testing {
namespace {

using namespace shell;

constexpr Vec3 kCyan{0, 1, 1}, kBlack{0}, kGrey{0.5f};

struct Outline : ::testing::Test, Fixture {
  Outline() {
    camera.setEnabled(false);
    scenes::benchCamera(scene.add("Eye", {0, 0, -10}), 90).background = {0, 0, 0, 1};
  }
  OutlineGlowEffectScript& effect() { return scene.find("Eye").get<OutlineGlowEffectScript>(); }
  Photo photograph() {
    frames(2);
    return offscreen.photograph(app);
  }
  // Just right of a tile of size 2 at (x, y).
  static Vec2 beside(float x, float y) { return pixelOf(x + 1, y) + Vec2{1.5f, 0}; }
  bool glows(float x, float y) { return near(photograph().at(beside(x, y)), kCyan, 0.25f); }

  Offscreen offscreen;
};

struct Mode {
  bool split, depthTest, quarter;
  friend void PrintTo(const Mode& m, std::ostream* out) {
    *out << (m.split ? "Split" : "Combined") << (m.depthTest ? "DepthTested" : "")
         << (m.quarter ? "" : "FullSize");
  }
};

struct OutlineMode : Outline, ::testing::WithParamInterface<Mode> {};

TEST_P(OutlineMode, GlowsRoundMarkedObjectsOnlyAndLeavesNoTrace) {
  effect().SplitObjects = GetParam().split;
  effect().DepthTest = GetParam().depthTest;
  effect().QuarterResolutionSecondRender = GetParam().quarter;
  effect().UseObjectColors = true;
  Node& outer = tile(root, "Outer", {-5, 5, 0});
  outer.layer = 3;
  outer.add<OutlineGlowRenderer>();
  Node& nested = tile(outer, "Nested", {0, -5, 0});
  nested.layer = 4;
  nested.add<OutlineGlowRenderer>();
  tile(root, "Red", {5, 5, 0}).add<OutlineGlowRenderer>().OutlineColor = {1, 0, 0, 1};
  tile(root, "Unmarked", {0, 5, 0});
  tile(root, "Covered", {0, -5, 0}).add<OutlineGlowRenderer>();
  tile(root, "Cover", {0, -4, -2}, 4, {0, 0, 0, 1});

  const Photo photo = photograph();
  EXPECT_TRUE(near(photo.at(beside(-5, 5)), kCyan, 0.25f));
  EXPECT_TRUE(near(photo.at(beside(5, 5)), GetParam().split ? kRight : kCyan, 0.25f));
  EXPECT_TRUE(near(photo.at(beside(0, -5)), GetParam().depthTest ? kBlack : kCyan, 0.25f));
  EXPECT_TRUE(near(photo.at(pixelOf(-5, 5)), kGrey, 0.01f)) << "the object itself is untouched";
  for (Vec2 elsewhere : {beside(0, 5), kMiddle, pixelOf(8, -8)}) EXPECT_EQ(photo.at(elsewhere), kBlack);
  EXPECT_TRUE(outer.layer == 3 && nested.layer == 4);
  EXPECT_EQ(offscreen.renderer().pool().onLoan(), 0u);
}

INSTANTIATE_TEST_SUITE_P(, OutlineMode,
                         ::testing::Values(Mode{false, false, true}, Mode{true, false, true},
                                           Mode{false, true, true}, Mode{true, true, true},
                                           Mode{false, true, false}, Mode{true, false, false}));

TEST_F(Outline, InSplitModeANearObjectHidesAFarGlowUnlessSeenThrough) {
  effect().SplitObjects = true;
  tile(root, "Near", {0, 0, -5}, 3).add<OutlineGlowRenderer>();
  tile(root, "Far", {0, 0, 0}).add<OutlineGlowRenderer>();
  EXPECT_FALSE(glows(0, 0));
  effect().SeeThrough = true;
  EXPECT_TRUE(glows(0, 0));
}

TEST_F(Outline, TopObjectsCutIntoTheSilhouette) {
  tile(root, "Marked", {0, 0, 0}).add<OutlineGlowRenderer>();
  effect().TopDrawObjects = {{}, tile(root, "Top", {0, 0, -5}, 3)};
  EXPECT_TRUE(glows(0, 0));
  effect().DrawObjectsOnTop = true;
  EXPECT_FALSE(glows(0, 0));
  EXPECT_EQ(find("Top").layer, 0);
}

TEST_F(Outline, ClampsItsSettingsAndStepsAsideWithoutItsShaders) {
  tile(root, "Marked", {0, 0, 0}).add<OutlineGlowRenderer>();
  effect().BlurSteps = 9;
  effect().BlurSpread = -1;
  effect().SecondCameraLayer = 40;
  EXPECT_TRUE(glows(0, 0));
  EXPECT_TRUE(effect().BlurSteps == 6 && effect().BlurSpread == 0 && effect().SecondCameraLayer == 31);
  effect().MixPassShader = "unknown";
  EXPECT_TRUE(near(photograph().at(kMiddle), kGrey, 0.01f));
  EXPECT_FALSE(effect().enabled());
}

TEST_F(Outline, FollowsThePointerAndGoesWithTheCollider) {
  Node& object = tile(root, "Object", {0, 0, 0});
  Node& extra = tile(root, "Extra", {5, 0, 0});
  tile(extra, "ItsChild", {0, 5, 0});
  object.add<OnMouse_OutLine>().BUT = extra;
  object.add<Specularstate>();
  EXPECT_FALSE(glows(0, 0));
  student.moveTo(kMiddle);
  EXPECT_TRUE(glows(0, 0) && glows(5, 0) && !glows(5, 5));

  object.get<BoxCollider>().setEnabled(false);
  EXPECT_FALSE(glows(0, 0) || glows(5, 0));
  object.get<BoxCollider>().setEnabled(true);
  EXPECT_TRUE(glows(0, 0));
  object.hide();
  student.moveTo({0, 0});
  object.show();
  EXPECT_FALSE(glows(0, 0) || glows(5, 0));
}

TEST(Highlightcontrol, RemembersWhatWasLastTouched) {
  Fixture lab(Device::Touch);
  tile(lab.root, "Object", {0, 0, 0});
  const auto& control = lab.root.add<Highlightcontrol>();
  lab.student.clickAt(kMiddle);
  lab.student.clickAt({5, 5});
  EXPECT_EQ(control.hitname, "Object");
}

}  // namespace
}  // namespace waterlab::testing
