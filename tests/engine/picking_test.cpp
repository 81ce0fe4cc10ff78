/*
 * Aims at points of the screen and checks which collider answers, then which pointer and collision
 * events a Probe there receives. Where events are recorded, their list is declared before the
 * Fixture, since the probes write to it by reference while the scene lives.
 */
#include "engine/physics/falling_body.h"
#include "engine/physics/raycast.h"
#include "engine/probe.h"
#include "scenes/widgets/theme.h"

namespace waterlab::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string nameAt(Fixture& lab, Vec2 point) {
  const Hit hit = pick(lab.scene, point);
  return hit ? hit.node->name() : "";
}

TEST(Picking, HitsTheNearestLiveColliderDrawnOrNot) {
  Fixture lab;
  tile(lab.root, "Far", {0, 0, 3}, 8);
  Node& ball = tile(lab.root, "Ball", {0, 0, 0});
  ball.add<MeshCollider>(scenes::Shape().ball({0, 0, 0}, Vec3{0.9f}).mesh());
  ball.get<MeshRenderer>().setEnabled(false);
  // This point lies about 1.27 from the centre, so the ball misses it and only the tile's box
  // answers there.
  const Vec2 corner = pixelOf(0.9f, 0.9f);
  EXPECT_EQ(nameAt(lab, corner), "Ball");
  ball.get<BoxCollider>().setEnabled(false);
  EXPECT_EQ(nameAt(lab, corner), "Far");
  EXPECT_EQ(nameAt(lab, kMiddle), "Ball");
  ball.layer = kIgnoreRaysLayer;
  EXPECT_EQ(nameAt(lab, kMiddle), "Far");
}

TEST(Picking, AnInsetCameraCastsItsOwnRays) {
  Fixture lab;
  tile(lab.root, "Wall", {0, 0, 0}, 30);
  tile(lab.root, "Elsewhere", {100, 0, 0});
  auto& inset = lab.scene.add("Inset", {100, 0, -5}).add<Camera>();
  inset.depth = 1;
  inset.inset =
      scenes::area(Canvas::create(lab.scene, "Canvas"), "Corner", {{0, 0}, {0, 0}, {300, 300}}).get<UiRect>();
  // Inside the 300 by 300 corner the ray starts from the inset camera at x = 100, outside it from
  // the main camera.
  EXPECT_EQ(nameAt(lab, {50, 50}), "Elsewhere");
  EXPECT_EQ(nameAt(lab, kMiddle), "Wall");
}

TEST(Picking, APressReachesDisabledComponentsButNotTheParent) {
  Events events;
  Fixture lab(Device::Touch);
  Node& parent = lab.root.addChild("Parent");
  parent.add<Probe>(events, "parent ");
  tile(parent, "Child", {0, 0, 0}).add<Probe>(events).setEnabled(false);
  lab.student.clickAt(kMiddle);
  lab.frames(1);
  EXPECT_THAT(events, ElementsAre("enter", "down", "up", "exit"));
}

TEST(Picking, WhatIsHeldIsReleasedWhenHiddenOrOnLosingFocus) {
  for (bool hides : {true, false}) {
    Events events;
    Fixture lab;
    Node& object = tile(lab.root, "Object", {0, 0, 0});
    object.add<Probe>(events);
    lab.student.press(kMiddle);
    hides ? object.setActive(false) : lab.student.send({InputEvent::Kind::FocusLost});
    lab.frames(1);
    // An interrupted press gives "exit" before "up", the reverse of an ordinary tap.
    EXPECT_THAT(events, ElementsAre("enter", "down", "exit", "up"));
  }
}

TEST(Drops, LandOnceForEachShowingHoweverFastTheyFall) {
  Events events;
  Fixture lab;
  lab.root.addChild("Film").add<BoxCollider>(Bounds{{-1, 0, -1}, {1, 0.001f, 1}});
  Node& drop = lab.root.addChild("Drop", {0, 80, 0});
  drop.add<FallingBody>();
  drop.add<Probe>(events);
  // After falling 80 units at ordinary gravity the drop covers about 0.8 in one physics step, far
  // more than the film's 0.001, so comparing positions step by step would miss it.
  lab.student.wait(6);
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("hit Film"));

  drop.hide().show().setPosition({0, 1, 0});
  // From height 1 the fall takes about 0.45 seconds; speed left over from the first fall would
  // land it sooner.
  lab.student.wait(0.4f);
  EXPECT_THAT(events, IsEmpty()) << "it starts from rest";
  lab.student.wait(0.1f);
  EXPECT_THAT(events, ElementsAre("hit Film"));
}

}  // namespace
}  // namespace waterlab::testing
