/*
 * Checks the frame loop and what depends on it: the order of phases, lookups, routines and scene
 * loads, and also the conventions for rotations. Probes and routines append to one list of events,
 * declared before the Fixture because they hold references to it, and the tests compare that list
 * after a counted number of frames. A routine whose wait in seconds is over goes on between a
 * frame's updates and its animation.
 */
#include "engine/probe.h"

namespace waterlab::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class LifeProbe : public Probe {
 public:
  using Probe::Probe;

 protected:
  void onLoad() override { note("load"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("physics"); }
  void update() override { note("update"); }
  void animate() override { note("animate"); }
  void lateUpdate() override { note("late"); }
};

// The text is taken by value because the routine outlives the call that made it; a reference could
// dangle after the wait.
Routine noteAfter(Wait wait, Events& events, std::string text) {
  co_await wait;
  events.push_back(text);
}

TEST(Space, IsLeftHandedWithAnglesAppliedZThenXThenY) {
  EXPECT_TRUE(near(euler(90, 0, 0) * kForward, -kUp)) << "a positive pitch looks down";
  EXPECT_TRUE(near(euler(0, 90, 0) * kForward, kRight));
  // The turn about z takes right to up, the one about x takes up to forward, and the one about y
  // takes forward back to right.
  EXPECT_TRUE(near(euler(90, 90, 90) * kRight, kRight));
  EXPECT_TRUE(near(eulerAngles(euler(20, 250, -30)), {20, 250, 330}, 0.01f));
}

TEST(Space, KeepsTheSignOfARotationThroughParents) {
  Fixture lab;
  Node& child = lab.root.addChild("Parent", {1, 2, 3}, euler(10, 200, 30)).addChild("Child");
  for (float sign : {1.f, -1.f}) {
    child.setRotation(Quat{0, 0, 0, sign});
    child.rotate(60, kRight);
    // q and -q are the same rotation, so only the components can show a lost sign. Half a turn
    // about z, then 60 degrees about the child's own x, gives y = sin 30° = 0.5.
    EXPECT_NEAR(child.rotation().y, sign * 0.5f, 1e-5f);
  }
}

TEST(Frame, RunsItsPhasesInOrder) {
  Events events;
  Fixture lab;
  auto& first = lab.root.addChild("A").add<LifeProbe>(events, "a ");
  lab.root.addChild("B").add<Probe>(events).everyUpdate = [&] { events.emplace_back("b update"); };
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("a load", "a enable"));
  first.startRoutine(noteAfter(endOfFrame(), events, "end of frame"));
  first.startRoutine(noteAfter(seconds(0), events, "routine"));
  lab.frames(1);
  EXPECT_THAT(events, ElementsAre("a start", "a physics", "a update", "b update", "routine", "a animate",
                                  "a late", "end of frame"));

  events.clear();
  lab.frames(60);
  first.node().hide().show();
  lab.frames(1);
  // Sixty frames give 60 each of a's update, animate and late and of b's update, plus 50 physics
  // steps: 290 events, which leaves out those of the second showing.
  EXPECT_EQ(std::count(events.begin(), events.begin() + 290, "a physics"), 50);
  EXPECT_THAT(events, ::testing::Not(::testing::Contains("a start")));
}

TEST(Frame, WhatAClickShowsDoesNotSeeThatPress) {
  Events events;
  Fixture lab;
  auto& opener = lab.root.addChild("Opener").add<Probe>(events);
  auto& view = lab.root.addChild("View").hide().add<Probe>(events);
  int presses = 0;
  opener.everyUpdate = [&] {
    if (lab.app.input().primary().down) view.node().show();
  };
  view.everyUpdate = [&] { presses += lab.app.input().primary().down; };
  for (int showing = 0; showing < 2; ++showing) {
    view.node().hide();
    lab.student.clickAt(kMiddle);
    // The click that shows the view adds nothing and the next one adds 1, so the count here is 0
    // in the first round and 1 in the second.
    EXPECT_EQ(presses, showing);
    lab.student.clickAt(kMiddle);
  }
}

TEST(Frame, CatchesUpOnlySoFar) {
  Fixture lab;
  int frames = 0;
  for (int refresh = 0; refresh < 144; ++refresh) frames += lab.app.advance(1.0 / 144);
  EXPECT_EQ(frames, 60);
  // However long the pause, one call runs no more than 15 frames, a quarter of a second.
  EXPECT_EQ(lab.app.advance(3600), 15);
}

TEST(Lookup, FindsShownNamesParentFirstAndHiddenChildrenByPath) {
  Fixture lab;
  Node& outer = lab.root.addChild("X");
  Node& inner = outer.addChild("X");
  Node& hidden = inner.addChild("Hidden").hide();
  hidden.addChild("Deep");
  Node& later = lab.root.addChild("X");
  EXPECT_EQ(lab.scene.tryFind("X"), &outer);
  EXPECT_EQ(lab.scene.tryFind("X/X/Hidden"), &hidden);
  EXPECT_EQ(lab.scene.tryFind("Deep"), nullptr);
  outer.hide();
  EXPECT_EQ(lab.scene.tryFind("X"), &later);
}

TEST(Lookup, ADestroyedObjectIsAbsentFromTheEndOfTheFrame) {
  Fixture lab;
  const Ref<Node> child = lab.root.addChild("Doomed").addChild("Child");
  child->parent()->destroy();
  // Destruction waits for the end of the frame, so the reference still holds; afterwards it is
  // empty, and using it throws.
  EXPECT_TRUE(child);
  lab.frames(1);
  EXPECT_FALSE(child);
  EXPECT_EQ(lab.scene.tryFind("Doomed"), nullptr);
  EXPECT_THROW(child->show(), LookupError);
}

Routine failsHalfway(Scene& scene, Events& events) {
  events.emplace_back("before");
  co_await seconds(0);
  // The lookup throws here, and the failure passes on to the routine awaiting this one, which ends
  // too.
  scene.find("Nothing");
  events.emplace_back("never");
}

Routine calls(Scene& scene, Events& events) {
  co_await failsHalfway(scene, events);
  events.emplace_back("nor this");
}

TEST(Lookup, AFailureEndsOnlyItsHandlerOrRoutine) {
  Events events;
  Fixture lab;
  auto& broken = lab.root.addChild("A").add<Probe>(events);
  broken.everyUpdate = [&] { broken.node().get<Camera>(); };
  broken.startRoutine(calls(lab.scene, events));
  broken.startRoutine(noteAfter(seconds(0), events, "other"));
  lab.frames(1);
  EXPECT_THAT(events, ElementsAre("before", "other"));
  EXPECT_THAT(lab.host.failedLookups, SizeIs(2));
}

TEST(Routine, WaitsWholeFrames) {
  // Even a wait of zero takes one frame. 0.3f is slightly more than 0.3, so simply rounding 0.3f *
  // 60 up in double precision would give 19 frames, not 18.
  for (const auto& [wait, expected] :
       {std::pair{0.f, 1}, {0.001f, 1}, {0.05f, 3}, {0.1f, 6}, {0.3f, 18}, {2.4f, 144}}) {
    Events events;
    Fixture lab;
    lab.camera.startRoutine(noteAfter(seconds(wait), events, "done"));
    lab.frames(expected - 1);
    EXPECT_THAT(events, IsEmpty()) << wait;
    lab.frames(1);
    EXPECT_THAT(events, SizeIs(1)) << wait;
  }
}

Routine hidesItself(Node& node, Events& events) {
  co_await seconds(0);
  node.hide();
  // Hiding ends the routine only at its next wait, so this line still runs.
  events.emplace_back("rest of the segment");
  co_await seconds(0);
  events.emplace_back("never");
}

TEST(Routine, EndsAtAWaitOnceHiddenButSurvivesDisabling) {
  Events events;
  Fixture lab;
  auto& hider = lab.root.addChild("A").add<Probe>(events);
  auto& disabled = lab.root.addChild("B").add<Probe>(events);
  hider.startRoutine(hidesItself(hider.node(), events));
  disabled.callLater(0.05f, [&] { events.emplace_back("still runs"); });
  disabled.setEnabled(false);
  lab.frames(1);
  // Showing the object again does not revive the ended routine.
  hider.node().show();
  lab.frames(5);
  EXPECT_THAT(events, ElementsAre("rest of the segment", "still runs"));
}

TEST(SceneLoad, WaitsForTheEndOfTheFrameAndSparesKeptObjects) {
  Events events;
  Fixture lab;
  const Ref<Node> kept = lab.root.addChild("Kept"), lost = lab.root.addChild("Lost");
  kept->keepAcrossLoads();
  kept->add<Probe>(events).callLater(0.1f, [&] { events.emplace_back("kept"); });
  lost->add<Probe>(events).callLater(0.1f, [&] { events.emplace_back("lost"); });

  lab.app.loadScene("no such scene");
  lab.frames(1);
  EXPECT_THAT(lab.host.errors, SizeIs(1));
  lab.app.loadScene("Fixture");
  EXPECT_TRUE(lost);
  // Both timers are due 6 frames after they were set, well within these 10, so silence from the
  // lost one means that it went with its scene.
  lab.frames(10);
  EXPECT_TRUE(kept && !lost);
  EXPECT_THAT(events, ElementsAre("kept"));
}

}  // namespace
}  // namespace waterlab::testing
