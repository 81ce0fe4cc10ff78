/*
 * Exercises single components on small scenes: a component is added to a node, time passes or a
 * simulated student acts, and the node's pose, visibility or fields are compared with worked-out
 * numbers. The camera and spinner tests need no more than a bare Fixture, while the drop and the
 * panels rely on nodes of the HX0 scene and so start a Rehearsal. Each test builds its own scene,
 * so their order does not matter.
 */
#include <gtest/gtest.h>

#include "engine/physics/falling_body.h"
#include "scenes/widgets/theme.h"
#include "support/fixture.h"
#include "titration_hx/common/drops.h"
#include "titration_hx/common/small_controls.h"
#include "titration_hx/common/spinners.h"
#include "titration_hx/hx0/hx0.h"

namespace waterlab::testing {
namespace {

using namespace hx;

TEST(OrbitCamera, ItsFirstStartOverridesAPresetAndLaterOnesAreLimited) {
  Fixture lab;
  auto& orbit = lab.camera.node().add<mk2maxCamera>();
  Node& target = lab.root.addChild("Target", {3, 0, 0});
  orbit.aim({.target = target, .distance = 3, .heading = -90});
  lab.student.wait(4);
  EXPECT_TRUE(orbit.xDeg == 0 && orbit.yDeg == 0.4f && orbit.desiredDistance == 11);

  // This call names no target, yet the expected position is built around the moved Target, so the
  // earlier one has to be kept. The distance of 25 is held to 20, and the pitch of -400 comes out
  // as -40, one full turn less.
  orbit.aim({.distance = 25, .heading = -90, .pitch = -400});
  target.setPosition({0, 5, 0});
  lab.student.wait(4);
  EXPECT_TRUE(
      near(lab.camera.node().position(), Vec3{0, 5, 0} - euler(-40, -90, 0) * kForward * 20.f, 0.02f));
}

TEST(OrbitCamera, PinchZoomsByHowFarTheFingersSpreadAfterTheyLand) {
  Fixture lab(Device::Touch);
  auto& orbit = lab.camera.node().add<mk2maxCamera>();
  orbit.targetTO = lab.root.addChild("Target", {3, 0, 0});
  lab.student.wait(1);
  lab.student.zoom(1);  // They land 60 pixels apart, and spread to 140 in 15 frames.
  float expected = 11;  // Where its first start leaves it.
  // 80 pixels in 15 frames are 5.33 a frame. A step takes off a share of the distance reached so
  // far, so the steps compound and one subtraction of 15 equal steps would miss the tolerance.
  for (int frame = 0; frame < 15; ++frame) expected -= 80.f / 15 / 400 * kFrameTime * 40 * expected;
  EXPECT_NEAR(orbit.desiredDistance, expected, 1e-3f);
}

TEST(OrbitCamera, FingersThatSpreadWhileItRestedDoNotZoomIt) {
  Fixture lab(Device::Touch);
  auto& orbit = lab.camera.node().add<mk2maxCamera>();
  orbit.targetTO = lab.root.addChild("Target", {3, 0, 0});
  lab.student.zoom(1);
  // The second finger travels 440 pixels while the camera is disabled. Were that travel counted on
  // waking, the distance would leave the 10 set below.
  orbit.setEnabled(false);
  using Kind = InputEvent::Kind;
  const auto finger = [&](Kind kind, int number, Vec2 at) {
    lab.student.send({.kind = kind, .position = at, .finger = number});
    lab.frames(1);
  };
  finger(Kind::TouchDown, 0, {700, 450});
  finger(Kind::TouchDown, 1, {760, 450});
  finger(Kind::TouchMove, 1, {1200, 450});
  orbit.CameDistance = 10;
  orbit.setEnabled(true);  // In the next frame the fingers are held still, 440 pixels apart.
  lab.frames(1);
  EXPECT_NEAR(orbit.desiredDistance, 10, 0.01f);
}

TEST(Spinners, TurnByFixedAmounts) {
  Fixture lab(Device::Touch);
  Node &flask = lab.root.addChild("Flask"), &slow = lab.root.addChild("JiShui_GKP_SC_F2_F");
  Node &pipette = lab.root.addChild("Pipette"), &tipped = lab.root.addChild("Tipped");
  flask.add<GKP_SC_F>();
  slow.add<GKP_SC_F>();
  pipette.add<QXXLG>();
  tipped.add<HX0_KongZhi>();
  lab.frames(4);
  // Both nodes carry the same component and differ in name alone, yet one turns 10 degrees a frame
  // and the other 2.5.
  EXPECT_TRUE(near(eulerAngles(flask.rotation()), {0, 40, 0}) &&
              near(eulerAngles(slow.rotation()), {0, 10, 0}));
  // Comparing where the right axis points leaves out any roll about that axis.
  EXPECT_TRUE(near(pipette.rotation() * kRight, euler(45, 0, 102) * kRight));
  lab.student.orbit({0, -80});
  lab.student.zoom(2);
  // 80 pixels give 20 degrees, a quarter of a degree per pixel, and the pinch that follows must
  // add nothing.
  EXPECT_NEAR(eulerAngles(tipped.rotation()).x, 20, 0.01f);
}

TEST(Drop, GoesBackUpHidesAndLeavesACopyOfTheTemplate) {
  Rehearsal lab("HX0");
  Node& root = lab.app.scene().root();
  lab.find("Main Camera").get<HX0>().SD_DDG_WY = tile(root, "Template", {0, 0, 0}).hide();
  const Vec3 start = lab.find("DCL").position() + kUp * 2.f;
  Node& drop = root.addChild("Drop", start);
  drop.add<FallingBody>();
  drop.add<DDG_ShuiDi1>();
  lab.student.wait(1);
  EXPECT_TRUE(!drop.shown() && near(drop.position(), start));
  EXPECT_TRUE(near(lab.find("Template(Clone)").position(), start));
}

TEST(PanelToggles, OpenAndCloseTheirPanels) {
  Rehearsal lab("HX0");
  lab.student.chooseFromMenu("提示开关");
  EXPECT_FALSE(lab.shown("CZTSBI"));
  lab.student.chooseFromMenu("提示开关");
  EXPECT_TRUE(lab.shown("CZTSBI"));

  auto& toggle = scenes::area(lab.find("Canvas"), "SYSJ", {}).add<SYSJ_HX2>();
  // Closing first gives KG_Void a known state to switch from.
  toggle.G_Void();
  toggle.KG_Void();
  EXPECT_TRUE(lab.shown("SYSJ"));
  toggle.KG_Void();
  EXPECT_FALSE(lab.shown("SYSJ"));
}

}  // namespace
}  // namespace waterlab::testing
