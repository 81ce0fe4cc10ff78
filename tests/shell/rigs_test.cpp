/*
 * Drives camera rigs, movers, touch rigs and a sagging line with simulated input, then checks
 * where objects end up. Apart from the last test, which calls a curve directly, each test adds
 * components to its own small laboratory and runs frames before it looks. One unit is 20 pixels on
 * screen, which lets pixelOf relate touches to positions.
 */
#include <gtest/gtest.h>

#include "shell/kit/bezier.h"
#include "shell/kit/mouse_orbit.h"
#include "shell/kit/movers.h"
#include "shell/kit/touch_rigs.h"
#include "support/fixture.h"
#include "support/offscreen.h"

namespace waterlab::testing {
namespace {

using namespace shell;

TEST(MouseOrbit, TurnsWithTheRightButtonAndZoomsWithinItsLimits) {
  Fixture lab;
  auto& free = lab.camera.node().add<MouseFollowRotation1>();
  auto& floored = lab.root.addChild("Other").add<MouseFollowRotation>();
  free.SetTarget(lab.root.addChild("Target", {1, 0, 0}));
  floored.target = free.target;
  lab.student.orbit({225, 190});
  EXPECT_NEAR(free.x, 90, 0.01f);
  EXPECT_TRUE(free.y == -50 && floored.y == 10);
  lab.student.zoom(-40);
  lab.student.wait(4);
  EXPECT_TRUE(near(lab.camera.node().position(), Vec3{1, 0, 0} - euler(-50, 90, 0) * kForward * 30.f, 0.02f));
  // A whole turn is taken off before the limits apply: -370 + 360 = -10, which lies within -50 to
  // 50. Clamping alone would give -50.
  EXPECT_EQ(MouseFollowRotation::ClampAngle(-370, -50, 50), -10);
  EXPECT_EQ(MouseFollowRotation::ClampAngle(370, -50, 50), 10);
}

TEST(Movers, KeysAndScreenEdgesMoveAlongTheObjectsOwnAxes) {
  Fixture lab;
  Node &driven = lab.root.addChild("Driven"), &slid = lab.root.addChild("Slid");
  driven.add<CaoZuo>();
  slid.add<ChaoPingMu>();
  lab.student.pressKey(keyOf('E'), 89 * kFrameTime);
  // E has turned the object by now, so its own forward axis points along world x and W moves it
  // there.
  lab.student.pressKey(keyOf('W'), 3 * kFrameTime);
  EXPECT_TRUE(near(driven.position(), {2, 0, 0}));
  for (char key : {'W', 'S'}) {
    lab.student.send({.kind = InputEvent::Kind::KeyDown, .key = keyOf(key)});
    lab.frames(1);
  }
  // Sampled with both keys down, as W acted alone for a frame. Neither is released, so the next
  // five frames must add nothing.
  const Vec3 bothHeld = driven.position();
  lab.frames(5);
  EXPECT_TRUE(near(driven.position(), bothHeld)) << "W and S cancel";
  for (const auto& [pointerX, limit] : {std::pair{0.5f, 15.05f}, {399.5f, -4.05f}}) {
    lab.student.moveTo({pointerX, 100});
    lab.student.wait(4);
    EXPECT_NEAR(slid.position().x, limit, 0.06f);
  }
}

TEST(Movers, SpinFaceShiftAndMirror) {
  Fixture lab;
  Node &spinner = lab.root.addChild("Spinner"), &facing = lab.root.addChild("Facing", {3, 3, 7});
  spinner.add<CS_ZHuan>();
  facing.add<MianXiangCamera>().target = spinner;
  tile(lab.root, "High", {5, 5, 0}, 2, {1, 0, 0, 1});
  lab.root.add<MirrorCamera>();
  lab.root.add<Button_YiDong>().YD();
  lab.frames(9);
  EXPECT_TRUE(near(spinner.rotation() * kUp, kForward));
  // Seen from the spinner at the origin, the object lies at (3, 3, 7); without z that direction is
  // (1, 1, 0).
  EXPECT_TRUE(near(facing.rotation() * kForward, glm::normalize(Vec3{1, 1, 0})));
  // The tile at (5, 5) shows at (0, -5) once x is shifted by five and y mirrored. kRight serves as
  // red, (1, 0, 0).
  EXPECT_EQ(Offscreen().photograph(lab.app).at(pixelOf(0, -5)), kRight);
  EXPECT_TRUE(near({*lab.student.spot("High"), 0}, {pixelOf(0, -5), 0}, 1));
}

TEST(TouchRigs, APinchScalesAndALongPressDrags) {
  Fixture lab(Device::Touch);
  Node& object = lab.root.addChild("Object");
  object.add<FingerTouch>();
  object.add<zhuan>();
  lab.student.zoom(2.5f);  // 200 pixels.
  // The scale grows by pixels / 400: 1 + 200 / 400 = 1.5. At that rate the ten notches back would
  // take off 2, so a lower stop must hold it.
  EXPECT_NEAR(object.local.scale.x, 1.5f, 1e-3f);
  lab.student.zoom(-10);
  EXPECT_TRUE(object.local.scale.x > 0.3f && object.local.scale.x < 0.45f);

  lab.student.press(kMiddle);
  lab.student.glideTo(pixelOf(1, 0));
  lab.student.wait(2);
  EXPECT_EQ(object.position(), Vec3{0});
  // The drag counts from where the finger was when it began, (1, 0), so (4, 2) moves the object by
  // (3, 2).
  lab.student.glideTo(pixelOf(4, 2));
  lab.student.wait(0.1f);
  EXPECT_TRUE(near(object.position(), {3, 2, 0}));
  lab.student.release();
  lab.frames(1);
  EXPECT_TRUE(object.get<FingerTouch>().enabled());
}

TEST(TouchRigs, TheDragBeginsAfterMoreThanTwoSecondsAndASecondFingerEndsIt) {
  using Kind = InputEvent::Kind;
  Fixture lab(Device::Touch);
  Node& object = lab.root.addChild("Object");
  const auto& pinch = object.add<FingerTouch>();
  object.add<zhuan>();
  const auto finger = [&](Kind kind, int number, Vec2 at, int frames = 1) {
    lab.student.send({.kind = kind, .position = at, .finger = number});
    lab.frames(frames);
  };
  finger(Kind::TouchDown, 0, kMiddle, 119);
  finger(Kind::TouchMove, 0, pixelOf(1, 0));  // Two seconds held.
  EXPECT_TRUE(object.position() == Vec3{0} && pinch.enabled());
  finger(Kind::TouchMove, 0, pixelOf(2, 0));  // The drag begins here, where the finger is.
  EXPECT_TRUE(object.position() == Vec3{0} && !pinch.enabled());
  finger(Kind::TouchMove, 0, pixelOf(3, 0), 3);
  EXPECT_TRUE(near(object.position(), {1, 0, 0}));

  finger(Kind::TouchDown, 1, pixelOf(-5, 0), 3);
  EXPECT_TRUE(pinch.enabled());
  EXPECT_EQ(object.local.scale, Vec3{1})
      << "a finger that came down while the pinch rested is measured first";
  // Finger 0 goes from x = 3 to 8, which is 5 * 20 = 100 pixels farther from finger 1. The further
  // frames must add nothing.
  finger(Kind::TouchMove, 0, pixelOf(8, 0), 3);
  EXPECT_TRUE(near(object.position(), {1, 0, 0})) << "the drag has ended";
  EXPECT_NEAR(object.local.scale.x, 1 + 100 / 400.f, 1e-5f);
}

TEST(Bezier, TheLineSagsBetweenItsObjectsAndFollowsThem) {
  Fixture lab;
  auto& line = lab.root.addChild("Line", {7, 7, 7}).add<LineRenderer>(0.3f, Color{1, 0, 0, 1});
  auto& curve = lab.root.add<mybez>();
  curve.yl = line.node();
  curve.p1 = lab.root.addChild("Start");
  curve.p2 = lab.root.addChild("End", {2, 0, 0});
  lab.frames(1);
  // The first point belongs to t = 0.01, point 99 to t = 1. They are world positions, unaffected
  // by the line's own place at (7, 7, 7).
  EXPECT_TRUE(near(line.points.at(0), {0.0214f, -0.0535f, 0}));
  EXPECT_EQ(Offscreen().photograph(lab.app).at(pixelOf(1.525f, -1.35f)), kRight);
  curve.p2->setPosition({5, 1, 0});
  lab.frames(1);
  EXPECT_TRUE(near(line.points.at(99), {5, 1, 0}));
  curve.myBezier.p3.x = 6;
  EXPECT_TRUE(near(curve.myBezier.GetPointAtTime(1), {6, 1, 0}));
}

TEST(Bezier, RecomputesItsCoefficientsOnlyForAChangeAbove1e5) {
  Bezier curve({0, 0, 0}, {0.7f, -1.8f, 0}, {0.7f, -1.8f, 0}, {2, 0, 0});
  EXPECT_EQ(curve.GetPointAtTime(0), Vec3(0));
  EXPECT_TRUE(near(curve.GetPointAtTime(1), {2, 0, 0}, 1e-6f));
  // The two middle arguments are offsets from the ends, so the handles are (0.7, -1.8) and (2.7,
  // -1.8). Halfway, x = (0 + 3 * 0.7 + 3 * 2.7 + 2) / 8 = 1.525.
  EXPECT_TRUE(near(curve.GetPointAtTime(0.5f), {1.525f, -1.35f, 0}, 1e-6f));
  curve.p3.x += 1e-6f;
  EXPECT_EQ(curve.GetPointAtTime(1), Vec3(2, 0, 0)) << "the old coefficients";
  curve.p3.x += 0.001f;
  EXPECT_TRUE(near(curve.GetPointAtTime(1), {2.001f, 0, 0}, 1e-6f));

  // All coordinates lie within 1e-5 of zero, so no coefficients are computed; they stay zero and
  // every t yields p0.
  Bezier tiny({1e-6f, 0, 0}, {0, 1e-6f, 0}, {0, 0, 1e-6f}, {-1e-6f, 0, 0});
  for (float t : {0.f, 0.5f, 1.f, 3.f}) EXPECT_EQ(tiny.GetPointAtTime(t), tiny.p0) << t;
}

}  // namespace
}  // namespace waterlab::testing
