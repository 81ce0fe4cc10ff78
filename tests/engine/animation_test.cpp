/*
 * Checks clips by letting frames pass, sixty to the second, and comparing poses and visibility
 * with values worked out by hand. The fixture gives each test a fresh object at height 0, and
 * clips go onto it before its animator is used.
 */
#include "engine/probe.h"
#include "scenes/motion/motion.h"

namespace waterlab::testing {
namespace {

using scenes::clip;

struct Animation : ::testing::Test, Fixture {
  Node& object = root.addChild("Object");
  float height() const { return object.local.position.y; }
  Animator& animator() const { return object.get<Animator>(); }
};

TEST_F(Animation, StepsShareTheTimeBetweenPinnedMomentsAndStopWritingAtTheEnd) {
  Node& lamp = root.addChild("Lamp").hide();
  // by(0.5f) pins the moment 0.5, so the two lifts before it get 0.25 seconds each and 15 frames
  // reach height 1. Height 2 then holds until 1, and the last lift takes the second that remains.
  clip(object, "Up", 2).byDefault().lift(1).lift(1).by(0.5f).show(lamp).until(1).lift(2).hide(lamp);
  frames(15);
  EXPECT_NEAR(height(), 1, 1e-3f);
  EXPECT_FALSE(lamp.shown());
  frames(30);
  EXPECT_EQ(height(), 2);
  EXPECT_TRUE(lamp.shown());
  frames(75);
  EXPECT_EQ(height(), 4);
  EXPECT_FALSE(lamp.shown());

  // The clip is over, so values set from outside must survive further frames.
  object.local.position.y = 9;
  lamp.show();
  frames(2);
  EXPECT_TRUE(height() == 9 && lamp.shown());
}

TEST_F(Animation, KeepsItsPoseWhileDisabledAndRestartsWhenShownAgain) {
  // Without fromHome() the replay would lift from where the first run ended, at 2.
  clip(object, "Up", 1).byDefault().fromHome().lift(2);
  frames(30);
  animator().setEnabled(false);
  frames(10);
  animator().setEnabled(true);
  EXPECT_NEAR(height(), 1, 1e-3f);
  frames(30);
  EXPECT_EQ(height(), 2);
  object.hide().show();
  frames(30);
  EXPECT_NEAR(height(), 1, 1e-3f);
}

TEST_F(Animation, BoolsAndPlayPersistWhileHidden) {
  clip(object, "Rest", 1).byDefault().wait();
  clip(object, "Up", 0.1f).when("yes", true, "Rest").lift(1);
  clip(object, "Down", 0.1f).lower(5);
  clip(object, "Then", 0.1f).after("Down").lower(1);
  object.hide();
  animator().setBool("yes", true);
  object.show();
  frames(10);
  EXPECT_EQ(height(), 1);

  object.hide();
  animator().play("Down", -1);
  object.show();
  // Down runs on into Then: 1 - 5 - 1 = -5.
  frames(20);
  EXPECT_EQ(height(), -5);
  EXPECT_THROW(animator().play("Sideways"), LookupError);
}

TEST_F(Animation, RetracesItsWayAtANegativeSpeed) {
  Node& lamp = root.addChild("Lamp").hide();
  clip(object, "Open", 0.5f).byDefault().lift(1).show(lamp).tilt(90);
  frames(40);
  animator().speed = -1;
  // At a negative speed the clip begins at its end, and its 30 frames undo the lift, the tilt and
  // the lamp.
  animator().play("Open");
  frames(30);
  EXPECT_TRUE(near(object.local.position, {0, 0, 0}) && near(object.local.rotation * kUp, kUp));
  EXPECT_FALSE(lamp.shown());
}

TEST_F(Animation, BringsAPartToAPlaceInAnotherSpace) {
  Node& bottle = root.addChild("Shelf", {5, 1, 0}, turn(90, kUp)).addChild("Bottle");
  Node& lip = bottle.addChild("Lip", {-0.2f, 1.5f, 0});
  // The lip, not the bottle's own origin, must end 2 above the object, although the shelf is
  // shifted and turned.
  clip(bottle, "Pour", 1).byDefault().carryTo(scenes::Place(object).above(2).leaning(100).withIts("Lip"));
  frames(60);
  EXPECT_TRUE(near(lip.position(), {0, 2, 0}));
}

}  // namespace
}  // namespace waterlab::testing
