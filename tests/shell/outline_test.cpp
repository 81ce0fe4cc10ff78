/*
 * Checks the outline glow at two levels. Outline photographs real scenes and compares the pixels
 * just beside marked tiles, while OutlineFrame calls the effect directly with a device that draws
 * nothing and records each render and blit. The first shows what a viewer sees, the second the
 * sizes, passes and order behind it. The remaining tests follow the pointer components that add
 * and remove markers. Across both levels the tests check that borrowed textures are returned and
 * layers restored.
 */
#include <gtest/gtest.h>

#include <deque>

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
    // The fixture's own camera is switched off, so the picture comes from Eye, which carries the
    // effect. Its black background makes any glow stand out.
    camera.setEnabled(false);
    scenes::benchCamera(scene.add("Eye", {0, 0, -10}), 90).background = {0, 0, 0, 1};
  }
  OutlineGlowEffectScript& effect() { return scene.find("Eye").get<OutlineGlowEffectScript>(); }
  Photo photograph() {
    // Two frames run before the picture, so a check through glows also moves the scene on and lets
    // components react to what the test has just done.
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
  // GoogleTest finds this function by argument-dependent lookup and prints its text for a
  // parameter in place of raw bytes.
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
  // Outer and Nested have different layers and a marker each. Nested is reached twice, through its
  // parent and by its own marker, and must still get its own layer back.
  Node& outer = tile(root, "Outer", {-5, 5, 0});
  outer.layer = 3;
  outer.add<OutlineGlowRenderer>();
  Node& nested = tile(outer, "Nested", {0, -5, 0});
  nested.layer = 4;
  nested.add<OutlineGlowRenderer>();
  tile(root, "Red", {5, 5, 0}).add<OutlineGlowRenderer>().OutlineColor = {1, 0, 0, 1};
  tile(root, "Unmarked", {0, 5, 0});
  tile(root, "Covered", {0, -5, 0}).add<OutlineGlowRenderer>();
  // Cover is black, nearer to the camera and 4 wide, so it spans x from -2 to 2 and hides Covered
  // with the place beside it. The glow there shows through unless DepthTest is on.
  tile(root, "Cover", {0, -4, -2}, 4, {0, 0, 0, 1});

  const Photo photo = photograph();
  EXPECT_TRUE(near(photo.at(beside(-5, 5)), kCyan, 0.25f));
  // The combined mode has one colour for all glows; only the split mode can use the red of this
  // object.
  EXPECT_TRUE(near(photo.at(beside(5, 5)), GetParam().split ? kRight : kCyan, 0.25f));
  EXPECT_TRUE(near(photo.at(beside(0, -5)), GetParam().depthTest ? kBlack : kCyan, 0.25f));
  EXPECT_TRUE(near(photo.at(pixelOf(-5, 5)), kGrey, 0.01f)) << "the object itself is untouched";
  for (Vec2 elsewhere : {beside(0, 5), kMiddle, pixelOf(8, -8)}) EXPECT_EQ(photo.at(elsewhere), kBlack);
  EXPECT_TRUE(outer.layer == 3 && nested.layer == 4);
  EXPECT_EQ(offscreen.renderer().pool().onLoan(), 0u);
}

// The four pairs of split and depth test run at reduced size; two more modes cover the full size.
INSTANTIATE_TEST_SUITE_P(, OutlineMode,
                         ::testing::Values(Mode{false, false, true}, Mode{true, false, true},
                                           Mode{false, true, true}, Mode{true, true, true},
                                           Mode{false, true, false}, Mode{true, false, false}));

TEST_F(Outline, InSplitModeANearObjectHidesAFarGlowUnlessSeenThrough) {
  effect().SplitObjects = true;
  // Near is 3 wide, so it reaches x = 1.5 and covers the place just right of Far's edge at x = 1
  // where the glow is looked for.
  tile(root, "Near", {0, 0, -5}, 3).add<OutlineGlowRenderer>();
  tile(root, "Far", {0, 0, 0}).add<OutlineGlowRenderer>();
  EXPECT_FALSE(glows(0, 0));
  effect().SeeThrough = true;
  EXPECT_TRUE(glows(0, 0));
}

TEST_F(Outline, TopObjectsCutIntoTheSilhouette) {
  tile(root, "Marked", {0, 0, 0}).add<OutlineGlowRenderer>();
  // The empty reference in front must be passed over and not end the list.
  effect().TopDrawObjects = {{}, tile(root, "Top", {0, 0, -5}, 3)};
  EXPECT_TRUE(glows(0, 0));
  effect().DrawObjectsOnTop = true;
  EXPECT_FALSE(glows(0, 0));
  // The object was lent to another layer for drawing and must be back on layer 0.
  EXPECT_EQ(find("Top").layer, 0);
}

// The glow is mixed in only round the markers; however far the blur spreads it, it fades out inside that
// area.
TEST_F(Outline, TheGlowFadesOutWithinTheAreaItIsMixedIn) {
  Node& marked = tile(root, "Marked", {-2, 1, 0});
  OutlineGlowRenderer* marker = &marked.add<OutlineGlowRenderer>();
  effect().OutlineStrength = 1000;  // The faintest tail shows.
  for (const bool quarter : {true, false})
    for (const auto& [steps, spread] : {std::pair{1, 0.f}, {2, 0.6f}, {4, 1.f}}) {
      SCOPED_TRACE(::testing::Message() << quarter << ' ' << steps << ' ' << spread);
      effect().QuarterResolutionSecondRender = quarter;
      effect().BlurSteps = steps;
      effect().BlurSpread = spread;
      const Photo photo = photograph();
      // The area is given as fractions of the screen; 0.15 below means 15 percent of the picture.
      const Rect area = effect().glowArea({marker}, kFixtureScreen);
      if (steps == 2) {
        EXPECT_LT(area.size.x * area.size.y, 0.15f) << "most of the picture is only copied";
      }
      EXPECT_TRUE(near(photo.at(beside(-2, 1)), kCyan, 0.25f));
      // The outermost whole pixels inside the area: borders at 100.4 and 180.7 give 101 and 179.
      const Vec2 low = glm::ceil(area.min * kFixtureScreen),
                 high = glm::floor(area.max() * kFixtureScreen) - 1.f;
      // The border must lie within the picture. If the screen's edge cut it off, the fading would
      // not be tested there.
      ASSERT_TRUE(low.x > 0 && low.y > 0 && high.x < 399 && high.y < 399);
      // Takes 65 points along each of the four sides, both ends included. They must be exactly
      // black, because a faint rest would show as a hard edge where the mixing stops.
      for (float t = 0; t <= 1; t += 1.f / 64)
        for (const Vec2 edge : {Vec2{blend(low.x, high.x, t), low.y}, Vec2{blend(low.x, high.x, t), high.y},
                                Vec2{low.x, blend(low.y, high.y, t)}, Vec2{high.x, blend(low.y, high.y, t)}})
          ASSERT_EQ(photo.at(glm::floor(edge)), kBlack) << edge.x << ", " << edge.y;
    }
  marker->DrawOutline = false;
  EXPECT_EQ(effect().glowArea({marker}, kFixtureScreen).size, Vec2{0}) << "nothing to mix";
}

TEST_F(Outline, ClampsItsSettingsAndStepsAsideWithoutItsShaders) {
  tile(root, "Marked", {0, 0, 0}).add<OutlineGlowRenderer>();
  effect().BlurSteps = 9;
  effect().BlurSpread = -1;
  effect().SecondCameraLayer = 40;
  // This photograph runs the effect, after which the settings are read back clamped: 9 steps
  // become 6, a spread of -1 becomes 0, and layer 40 becomes 31.
  EXPECT_TRUE(glows(0, 0));
  EXPECT_TRUE(effect().BlurSteps == 6 && effect().BlurSpread == 0 && effect().SecondCameraLayer == 31);
  // Without a usable shader the effect switches itself off, and the camera's picture must still
  // arrive with its grey tile.
  effect().MixPassShader = "unknown";
  EXPECT_TRUE(near(photograph().at(kMiddle), kGrey, 0.01f));
  EXPECT_FALSE(effect().enabled());
}

TEST_F(Outline, FollowsThePointerAndGoesWithTheCollider) {
  Node& object = tile(root, "Object", {0, 0, 0});
  Node& extra = tile(root, "Extra", {5, 0, 0});
  // Extra is outlined without its children, so nothing may glow beside this tile at (5, 5).
  tile(extra, "ItsChild", {0, 5, 0});
  object.add<OnMouse_OutLine>().BUT = extra;
  object.add<Specularstate>();
  EXPECT_FALSE(glows(0, 0));
  student.moveTo(kMiddle);
  EXPECT_TRUE(glows(0, 0) && glows(5, 0) && !glows(5, 5));

  // The pointer stays on the object throughout. The glow goes with the collider and returns when
  // the collider does.
  object.get<BoxCollider>().setEnabled(false);
  EXPECT_FALSE(glows(0, 0) || glows(5, 0));
  object.get<BoxCollider>().setEnabled(true);
  EXPECT_TRUE(glows(0, 0));
  // The object is hidden while glowing and the pointer leaves before it is shown again, so no
  // marker may be left over from before.
  object.hide();
  student.moveTo({0, 0});
  object.show();
  EXPECT_FALSE(glows(0, 0) || glows(5, 0));
}

// Lends pictures that are only sizes, and records what the effect draws into which.
struct RecordingDevice : Graphics {
  struct Blit {
    const RenderTexture *source, *target;
    int pass;  // -1 for four taps.
    EffectMaterial material;
    std::array<Vec2, 4> taps{};

    const RenderTexture* texture(const char* property) const {
      // std::get throws if the property holds something other than a texture, so a mistaken type
      // fails the test instead of being misread.
      return std::get<const RenderTexture*>(material.properties.at(property));
    }
  };

  void draw(Application&, int, int) override {}
  bool supportsImageEffects() const override { return true; }
  bool supportsDepthTextures() const override { return true; }
  // Any name but the empty one counts as a supported shader.
  bool supportsShader(const std::string& shader) const override { return !shader.empty(); }
  RenderTexture& borrow(int width, int height, int depthBits = 0) override {
    ++onLoan;
    // The caller keeps this reference while borrowing more. A deque leaves its elements in place
    // when it grows at the end; a vector could move them and leave the references dangling.
    return lent.emplace_back(RenderTexture{width, height, depthBits});
  }
  // Only the count goes down. The picture stays in the deque, so the pointers in the recorded
  // blits remain good after the effect has returned it.
  void giveBack(RenderTexture&) override { --onLoan; }
  void renderWithShader(const Camera&, RenderTexture& target, const std::string& shader) override {
    renders.emplace_back(&target, shader);
    // Lets a test look at the scene in the middle of a render; an empty function must not be
    // called.
    if (whileRendering) whileRendering();
  }
  void blit(const RenderTexture& source, RenderTexture& target, const EffectMaterial& material,
            int pass) override {
    blits.push_back({&source, &target, pass, material});
  }
  void blitFourTaps(const RenderTexture& source, RenderTexture& target, const EffectMaterial& material,
                    const std::array<Vec2, 4>& taps) override {
    blits.push_back({&source, &target, -1, material, taps});
  }

  // Ends the life of the lent pictures and of the Blit pointers handed out by withPass. The loan
  // count is deliberately left alone, so a picture not returned stays noticeable.
  void forget() {
    lent.clear();
    renders.clear();
    blits.clear();
  }

  // Returns the blits of one pass in the order they were drawn, as pointers into the record; they
  // are good until the next blit or forget.
  std::vector<const Blit*> withPass(int pass) const {
    std::vector<const Blit*> found;
    for (const Blit& blit : blits)
      if (blit.pass == pass) found.push_back(&blit);
    return found;
  }

  std::function<void()> whileRendering;
  std::deque<RenderTexture> lent;
  int onLoan = 0;
  std::vector<std::pair<const RenderTexture*, std::string>> renders;
  std::vector<Blit> blits;
};

// One frame of the effect on a camera picture of 1001 x 601 pixels.
struct OutlineFrame : ::testing::Test, Fixture {
  OutlineFrame() { scenes::benchCamera(scene.add("Eye", {0, 0, -10}), 90); }
  OutlineGlowEffectScript& effect() { return scene.find("Eye").get<OutlineGlowEffectScript>(); }
  Node& marked(const char* name, float z) {
    Node& object = root.addChild(name, {0, 0, z});
    object.add<OutlineGlowRenderer>();
    return object;
  }
  // Runs the effect once on a cleared record. The result is the same device every time, so a
  // caller must finish with one frame before asking for the next, which wipes it.
  const RecordingDevice& render() {
    frames(1);
    device.forget();
    effect().onRenderImage(device, picture, result);
    EXPECT_EQ(device.onLoan, 0);
    return device;
  }

  RecordingDevice device;
  // Odd sizes show the integer division: 1001 x 601 halves to 500 x 300, and that to 250 x 150.
  RenderTexture picture{1001, 601}, result{1001, 601};
};

TEST_F(OutlineFrame, DividesThePictureAsIntegersAndDrawsTopObjectsOnlyIfOneExists) {
  struct Case {
    bool quarter, onTop, topObject;
    RenderTexture silhouette, blur;
    bool topPass;
  };
  // At reduced size the silhouette is halved and the blur halved again; at full size the
  // silhouette is 1001 x 601 and the blur 500 x 300. The third row switches top objects on but has
  // none, so it must match the first. The last row has one, which brings a depth buffer of 24 bits
  // and the black pass.
  const Case kCases[] = {
      {true, false, false, {500, 300, 0}, {250, 150, 0}, false},
      {false, false, false, {1001, 601, 0}, {500, 300, 0}, false},
      {true, true, false, {500, 300, 0}, {250, 150, 0}, false},
      {true, true, true, {500, 300, 24}, {250, 150, 0}, true},
  };
  EXPECT_EQ(render().withPass(1).size(), 1u) << "without markers, the mix still runs";
  marked("Marked", 0);
  Node& top = root.addChild("Top");
  for (const Case& row : kCases) {
    SCOPED_TRACE(::testing::Message() << row.quarter << row.onTop << row.topObject);
    effect().QuarterResolutionSecondRender = row.quarter;
    effect().DrawObjectsOnTop = row.onTop;
    // Empty references surround the real one, so the effect must look for an object that exists
    // and not just for a list with entries.
    effect().TopDrawObjects = {{}, row.topObject ? Ref<Node>(top) : Ref<Node>(), {}};
    const RecordingDevice& frame = render();
    // The calls of front and back below are undefined on an empty vector, so the test stops here
    // if nothing was rendered.
    ASSERT_FALSE(frame.renders.empty());
    const RenderTexture& silhouette = *frame.renders.back().first;
    EXPECT_EQ(frame.renders.back().second, "white");
    EXPECT_EQ(frame.renders.front().second, row.topPass ? "black" : "white");
    EXPECT_EQ(std::tie(silhouette.width, silhouette.height, silhouette.depthBits),
              std::tie(row.silhouette.width, row.silhouette.height, row.silhouette.depthBits));
    const RenderTexture& blurred = *frame.withPass(-1).front()->target;
    EXPECT_EQ(std::tie(blurred.width, blurred.height), std::tie(row.blur.width, row.blur.height));
    // The final mix uses pass 1 at reduced size and pass 0 at full size.
    EXPECT_EQ(frame.withPass(row.quarter ? 1 : 0).size(), 1u) << "the final mix";
  }
}

TEST_F(OutlineFrame, BlursInClampedStepsAndMixesTheImageWrittenLast) {
  // The first number is asked for, the second is what remains after clamping to 1 to 6.
  const std::pair<int, int> kSteps[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {9, 6}};
  for (const auto& [asked, taken] : kSteps) {
    SCOPED_TRACE(asked);
    effect().BlurSteps = asked;
    effect().BlurSpread = 0.4f;
    const RecordingDevice& frame = render();
    const std::vector<const RecordingDevice::Blit*> taps = frame.withPass(-1);
    ASSERT_EQ(taps.size(), std::size_t(taken + 1)) << "a down-sample, then the steps";
    EXPECT_EQ(effect().BlurSteps, taken);
    EXPECT_TRUE(near({taps[0]->taps[0], 0}, {-0.4f, -0.4f, 0}));
    // Each step samples farther out: with a spread of 0.4 the offsets are 0.5, 0.9, 1.3 and so on.
    for (int step = 0; step < taken; ++step)
      EXPECT_NEAR(taps[step + 1]->taps[2].x, 0.4f * float(step) + 0.5f, 1e-6f);
    const RenderTexture* result = frame.withPass(1).at(0)->texture("_BlurTex");
    EXPECT_EQ(result, taps.back()->target);
    // The blur goes back and forth between two images. The down-sample writes the first, step 1
    // the second, step 2 the first again, so the last image written depends on whether the count
    // is even.
    EXPECT_EQ(result == taps[0]->target, taken % 2 == 0) << "the down-sample's image after an even count";
  }
}

TEST_F(OutlineFrame, SplitModeMixesEachGlowFarthestFirstInItsOwnSettings) {
  effect().SplitObjects = true;
  // Lists the targets of pass 2, which starts two accumulators in each of the frames checked here.
  const auto accumulators = [&](const RecordingDevice& frame) {
    std::vector<const RenderTexture*> started;
    for (const RecordingDevice::Blit* blit : frame.withPass(2)) started.push_back(blit->target);
    return started;
  };
  const RecordingDevice& empty = render();
  ASSERT_EQ(accumulators(empty).size(), 2u);
  // Checked before the next render, which would clear the record that this reference shares. With
  // no glow at all, the final pass reads the second accumulator.
  EXPECT_EQ(empty.withPass(3).at(0)->texture("_AddTex"), accumulators(empty)[1]);

  effect().UseObjectColors = effect().UseObjectBlurSettings = true;
  marked("Near", 0).get<OutlineGlowRenderer>().OutlineColor = {1, 0, 0, 1};
  auto& far = marked("Far", 20).get<OutlineGlowRenderer>();
  far.ObjectBlurSteps = 9;
  far.ObjectBlurSpread = 2;
  const RecordingDevice& frame = render();
  const std::vector<const RecordingDevice::Blit*> mixes = frame.withPass(5), taps = frame.withPass(-1);
  // Far is mixed first in its default cyan and Near second in red, so the nearer glow comes out on
  // top.
  ASSERT_EQ(mixes.size(), 2u);
  EXPECT_EQ(std::get<Vec4>(mixes[0]->material.properties.at("_OutlineColor")), Vec4(0, 1, 1, 1));
  EXPECT_EQ(std::get<Vec4>(mixes[1]->material.properties.at("_OutlineColor")), Vec4(1, 0, 0, 1));
  EXPECT_TRUE(far.ObjectBlurSteps == 6 && far.ObjectBlurSpread == 1.5f);
  // Far takes a down-sample and 6 steps, 9 being clamped; Near takes a down-sample and the 2 steps
  // it has by default. Near's taps therefore begin at index 7.
  ASSERT_EQ(taps.size(), 7u + 3u);
  EXPECT_EQ(taps[0]->taps[0], Vec2(-1.5f));
  EXPECT_EQ(taps[7]->taps[0], Vec2(-0.6f));
  EXPECT_EQ(mixes[1]->target, frame.withPass(3).at(0)->texture("_AddTex"));
  EXPECT_EQ(mixes[1]->target, accumulators(frame)[1]) << "two glows end where none began";
}

TEST_F(OutlineFrame, MarkersLendTheirObjectsToTheOutlineLayerForTheRenderOnly) {
  Node& whole = marked("Whole", 0);
  Node &a = whole.addChild("A"), &a1 = a.addChild("A1"), &b = whole.addChild("B");
  Node& alone = marked("Alone", 0);
  alone.get<OutlineGlowRenderer>().IncludeChildMeshes = false;
  Node& belowAlone = alone.addChild("BelowAlone");
  Node& off = marked("Off", 0);
  off.get<OutlineGlowRenderer>().DrawOutline = false;
  Node& belowOff = off.addChild("BelowOff");
  const std::vector<Node*> objects{&whole, &a, &a1, &b, &alone, &belowAlone, &off, &belowOff};
  // Distinct layers from 1 to 8 show exactly which object was moved and whether each got its own
  // layer back.
  for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->layer = int(i) + 1;
  const auto layers = [&] {
    std::vector<int> seen;
    for (const Node* object : objects) seen.push_back(object->layer);
    return seen;
  };
  std::vector<int> duringTheRender;
  device.whileRendering = [&] { duringTheRender = layers(); };
  render();
  // Whole lends its entire subtree, grandchild included. Alone lends itself but not its child, and
  // Off, which draws no outline, lends nothing.
  EXPECT_EQ(duringTheRender, (std::vector{31, 31, 31, 31, 31, 6, 7, 8}));
  EXPECT_EQ(layers(), (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(app.processWide<OutlineRegistry>().renderers.size(), 3u) << "one that draws no outline stays";
}

TEST(OutlineSwitch, AddsOneMarkerOnEachEntryAndTakesAwayTheOneItFinds) {
  Fixture lab;
  // Counts every marker on the node, since finding just the first would hide a duplicate.
  const auto markersOn = [](const Node& object) {
    return std::count_if(object.components().begin(), object.components().end(),
                         [](const auto& c) { return dynamic_cast<OutlineGlowRenderer*>(c.get()); });
  };
  Node &hovered = tile(lab.root, "Hovered", {-3, 0, 0}), &placed = tile(lab.root, "Placed", {3, 0, 0});
  auto& own = hovered.add<OnMouse_OutLine>();
  own.BUT = lab.root.addChild("But");
  own.XiTou = lab.root.addChild("Tip");
  hovered.add<Specularstate>();
  placed.add<OutlineGlowRenderer>();
  placed.add<Specularstate>();
  for (int round = 0; round < 2; ++round) {
    lab.student.moveTo(pixelOf(-3, 0));
    // A second move inside the same object must not add another marker to any of the three nodes.
    lab.student.moveTo(pixelOf(-3, 0.5f));
    EXPECT_EQ(markersOn(hovered) + markersOn(*own.BUT) + markersOn(*own.XiTou), 3);
    EXPECT_FALSE(own.BUT->get<OutlineGlowRenderer>().IncludeChildMeshes);
    lab.student.moveTo(pixelOf(3, 0));
    lab.frames(1);
    EXPECT_EQ(markersOn(hovered) + markersOn(*own.BUT) + markersOn(*own.XiTou), 0);
    // In the first round this is the marker placed by hand, to which the entry adds none. Leaving
    // removes it, so in the second round it is one the entry has added.
    EXPECT_EQ(markersOn(placed), 1) << "a marker was there";
    lab.student.moveTo({5, 5});
    lab.frames(1);
    EXPECT_EQ(markersOn(placed), 0) << "and is taken away";
  }
}

TEST(Highlightcontrol, RemembersWhatWasLastTouched) {
  Fixture lab(Device::Touch);
  tile(lab.root, "Object", {0, 0, 0});
  const auto& control = lab.root.add<Highlightcontrol>();
  lab.student.clickAt(kMiddle);
  // The second touch meets no object and must not clear the name.
  lab.student.clickAt({5, 5});
  EXPECT_EQ(control.hitname, "Object");
}

}  // namespace
}  // namespace waterlab::testing
