/*
 * Builds the room, camera, sink and taps that a titration starts from, and the stand for its
 * burette. titrationBench makes the desk's view point before the camera, which needs it as its
 * first target. From then on the camera keeps asking framingOf about its current target, so an
 * offset stored with framed takes effect as soon as the orbit is aimed at that node. highTapWater
 * and titrationStand work on the nodes in the returned bench.
 */
#include "scenes/hx/common/bench.h"

#include "engine/application.h"
#include "scenes/labware/burettes.h"
#include "scenes/labware/cameras.h"
#include "scenes/labware/flows.h"
#include "scenes/labware/sink.h"
#include "scenes/motion/motion.h"
#include "scenes/motion/staging.h"
#include "titration_hx/common/orbit_camera.h"

namespace waterlab::scenes {
namespace {

constexpr Vec3 kSinkCentre{-6.3f, 0, -1.1f};
constexpr Vec3 kBenchView{-0.7f, 2.9f, 0.4f};

struct Framing : Component {
  explicit Framing(Vec3 offset) : offset(offset) {}
  Vec3 offset;
};

// Without a Framing, the point looked at is raised to a height of 1.1 if it is lower: a target at
// 0.3 gets an offset of 0.8, and one at 1.1 or above gets none.
Vec3 framingOf(const Node& target) {
  constexpr float kLowestView = 1.1f;
  const auto* framing = target.tryGet<Framing>();
  return framing ? framing->offset : kUp * std::max(0.f, kLowestView - target.position().y);
}

Node& orbitingCamera(Scene& scene, Node& viewPoint) {
  constexpr float kDistance = 11;
  Node& node = scene.add("Main Camera", viewPoint.position() - kForward * kDistance);
  benchCamera(node, 54);
  auto& orbit = node.add<hx::mk2maxCamera>();
  orbit.targetTO = viewPoint;
  orbit.distance = orbit.CameDistance = kDistance;
  orbit.xSpeed = orbit.ySpeed = 50;  // A quarter of a degree per pixel.
  orbit.yMinLimit = 0;               // Never under the bench,
  orbit.yMaxLimit = 60;              // nor through the ceiling.
  // The orbit's offset has the opposite sign to a framing. Blending a little at a time lets the
  // view glide when the target or its framing changes, where a plain assignment would make it
  // jump. The target is dereferenced unchecked, so it must stay set.
  whileShown(node, [&orbit] {
    orbit.targetOffset = blend(orbit.targetOffset, -framingOf(*orbit.targetTO), 5 * kFrameTime);
  });
  // A stopcock opens after 46 pixels, and cannot be turned on round to closed within a phone's screen.
  scene.app().input().mapping = {.mouseActsAsFingers = true, .axisPerPixel = 0.25f};
  return node;
}

void plumbing(Node& taps) {
  const Vec2 half = kSinkSize / 2.f;
  clickable(basin(taps, {"ShuiCao"}), {{-half.x, kSinkFloor, -half.y}, {half.x, 0.12f, half.y}});
  clickable(highTap(taps, {"shuiNo_Gao"}),
            {{kHighSpout.x - 0.4f, 0, 0.6f}, {kHighSpout.x + 0.5f, 4.7f, 2.2f}});
  lowTap(taps, {"shuiNo_Di"});
  dryingBoard(taps, {"DryingBoard"});
}

}  // namespace

TitrationBench titrationBench(Scene& scene, float right) {
  // The sink is turned by a quarter, so its two sides change places in the room's axes. The hole's
  // rectangle starts at a corner, half its size from the sink's centre.
  const Vec2 hole{kSinkSize.y, kSinkSize.x};
  laboratory(scene.root(),
             {.right = right, .sinkHole = Rect{Vec2{kSinkCentre.x, kSinkCentre.z} - hole / 2.f, hole}});

  Node& desk = scene.add("ZM");
  Node& camera = orbitingCamera(scene, desk.addChild("ZM_V3", kBenchView));
  Node& sink = scene.add("SC", kSinkCentre, turn(-90, kUp));
  sink.addChild("SC_V3", {0.2f, 1.9f, 0});
  // The taps get the sink's own position and rotation, so a point in the space of one is the same
  // point in the other.
  Node& taps = scene.add("ShuiGuanTaoCan", kSinkCentre, sink.local.rotation);
  plumbing(taps);
  return {scene.root(), camera, desk, sink, taps};
}

Node& framed(Node& target, Vec3 offset) {
  // A node keeps a single Framing; framing it again replaces the offset.
  auto* framing = target.tryGet<Framing>();
  (framing ? *framing : target.add<Framing>(offset)).offset = offset;
  return target;
}

Node& highTapWater(const TitrationBench& bench, Node& parent, const std::string& name) {
  return stream(parent, name,
                {.sources = {bench.taps.child("shuiNo_Gao/Spout")}, .downTo = kSinkFloor, .radius = 0.04f});
}

Node& titrationStand(const TitrationBench& bench, Vec3 at) {
  Node& stand = bench.root.addChild("DDG", at);
  clickable(standBase(stand, {"DDG_GKP"}), {{-0.95f, 0, -0.95f}, {0.95f, 0.55f, 0.95f}});
  clickable(standRod(stand, {"DDJ"}),
            {kRodOffset + Vec3{-0.3f, 0.55f, -0.3f}, kRodOffset + Vec3{0.4f, kRodHeight, 0.3f}});

  Node& clamp = buretteClamp(stand, {"JiaZi_DDG"});
  // "Open" plays when the animator is switched on, and again when "yes" is cleared after "Close",
  // so that the bool alone then works the jaw both ways.
  whenSwitchedOn(clamp, "Open", 0.7f)
      .when("yes", false, "Close")
      .alongside(clamp.child("Jaw"))
      .turnBy(55, kUp);
  clip(clamp, "Close", 0.5f).when("yes").alongside(clamp.child("Jaw")).goHome();
  return stand;
}

}  // namespace waterlab::scenes
