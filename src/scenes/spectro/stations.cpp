/*
 * Holds the helpers that the stations share for views, press boxes, caps, place markers and liquid
 * surfaces. They make nodes under a given parent and attach small checks that run while a node is
 * shown, so that callers need not update them.
 */
#include "scenes/spectro/stations.h"

#include "engine/physics/collider.h"
#include "engine/text/print.h"

namespace waterlab::scenes::photometry {

// Keeps the eye at one point whatever the distance. For 6 the target moves 4.6 back from the
// middle, and an eye 6 behind it is again 10.6 away; this holds for a pitch of 27 and a heading of
// 0.
Node& measuringViewTarget(Node& bench, float distance) {
  constexpr Vec3 kMiddle{3.95f, 0.95f, 0};
  constexpr float kEyeToMiddle = 10.6f;
  return bench.addChild("MeasuringView", kMiddle - euler(27, 0, 0) * kForward * (kEyeToMiddle - distance));
}

Node& clickableLater(Node& node, Bounds box) { return startsOff<BoxCollider>(clickable(node, box)); }

// Turns an object about the vertical to line up with the direction from the preparing eye, 12
// units back from the middle. Straight ahead gives 0 degrees; as far to the side as ahead gives
// 45.
Spot facingStudent(const std::string& name, Vec3 at) {
  const Vec3 fromEye = at - (kPreparingMiddle - kForward * 12.f);
  return {name, at, turn(glm::degrees(std::atan2(fromEye.x, fromEye.z)), kUp)};
}

Node& removableCap(const Stage& stage, Node& vessel, const std::string& name, const char* state, Vec3 aside,
                   Color glass) {
  auto& container = vessel.add<spectro::RongYei>(stage.rules);
  Node& cap = groundStopper(vessel, {name, vessel.child("Mouth").local.position}, glass);
  clickableLater(cap, {{-0.29f, -0.2f, -0.32f}, {0.29f, 0.42f, 0.32f}})
      .add<spectro::GaiZi>(stage.rules, container, state);
  // The aside offset is given in bench directions, so the vessel's rotation is undone first.
  // Subtracting the vessel's height puts the cap on the bench even if the vessel stands higher.
  const Vec3 onBench =
      glm::conjugate(vessel.local.rotation) * aside + kUp * (kStopperHead - vessel.local.position.y);
  // As short as the closing, which plays it backwards.
  clip(cap, state, 0.5f).lift(0.3f).by(0.12f).carryTo(Place(onBench).leaning(180), 0.7f);
  auto& animator = cap.get<Animator>();
  animator.setEnabled(false);
  // Once off, it stays on the bench wherever its vessel goes.
  whileShown(cap, [&cap, &container, &animator, at = vessel.toWorld(onBench),
                   rotation = vessel.rotation() * turn(180, kForward)] {
    // While the animator is on, the clip owns the cap's position. After that the world position,
    // worked out from the vessel's starting place, is written again each time, since the cap is
    // still the vessel's child.
    if (!container.Bool_GaiZi || animator.enabled()) return;
    cap.setPosition(at);
    cap.setRotation(rotation);
  });
  return cap;
}

Node& placeMarker(Node& parent, const Spot& spot, Vec2 size, const std::string& caption,
                  std::function<bool()> wanted) {
  const Vec3 half{size.x / 2, 0, size.y / 2};
  Node& place = clickableLater(group(parent, spot), {-half, half + kUp * 0.7f});
  Node& marker = place.addChild("Marker");
  marker.add<MeshRenderer>(Shape().paint(rgb(0xffd978)).box(-half, half + kUp * 0.015f).mesh(),
                           Material{.shading = Shading::Unlit});
  // Lying back on the patch rather than standing over it, and still easy to read from the bench views.
  drawPrint(marker.addChild("Caption", {0, 0.1f, 0}, turn(60, kRight)),
            Print().text(caption, {0, 0}, 0.3f).flat());
  // The check belongs to the place, as a hidden marker could not show itself again. The marker
  // needs both the working press box and the caller's condition; the press box does not depend on
  // the marker.
  whileShown(place, [&marker, &collider = place.get<BoxCollider>(), wanted = std::move(wanted)] {
    marker.setActive(collider.enabled() && wanted());
  });
  return place;
}

void glidingSurface(Node& liquid, std::function<float(float)> wanted) {
  // The scale is flat: whatever the offset, the surface stands at the one height.
  LevelScale& scale = liquid.get<MeshRenderer>().material.level;
  scale.fullHeight = scale.emptyHeight;
  whileShown(liquid, [&scale, wanted = std::move(wanted)] {
    // Both heights are written together to keep the scale flat. `wanted` receives the present
    // height, so returning it unchanged holds the surface still.
    scale.emptyHeight = scale.fullHeight = blend(scale.fullHeight, wanted(scale.fullHeight), 0.2f);
  });
}

}  // namespace waterlab::scenes::photometry
