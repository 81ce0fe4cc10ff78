/*
 * Builds the small pieces that the stations share: cameras, hands, liquids, and nodes whose
 * visibility or renderer acts as a switch. Most of the links are callbacks run while a node is
 * shown, which copy the state of one node to another. Such callbacks keep references to nodes, so
 * these must outlive them.
 */
#include "scenes/alkalinity/bench.h"
#include "alkalinity/effects.h"
#include "scenes/labware/cameras.h"
#include "scenes/labware/flows.h"
#include "scenes/widgets/theme.h"

namespace waterlab::scenes::total_alkalinity {

Node& cameraAt(Node& parent, const std::string& name, const Viewpoint& viewpoint) {
  const Quat rotation = euler(viewpoint.pitch, viewpoint.heading, 0);
  // The camera backs away from its target against its own view direction, so the target stays in
  // the middle whatever the pitch and heading.
  Node& node = parent.addChild(name, viewpoint.target - rotation * kForward * viewpoint.distance, rotation);
  benchCamera(node, viewpoint.fieldOfView).depth = 1;
  return node;
}

Node& closeUp(const Bench& bench, const std::string& name, const Viewpoint& viewpoint) {
  return cameraAt(bench.views, name, viewpoint).hide();
}

Node& insetFrame(const Bench& bench) {
  Node& frame =
      box(bench.canvas, "Inset", topLeft(theme::kMargin, 84, 340, 340), {Color{0}, 0, theme::kAccent, 3});
  frame.get<Image>().takesPointer = false;
  return frame.hide();
}

Node& asInset(const Bench& bench, Node& camera) {
  camera.get<Camera>().inset = accompanies(insetFrame(bench), camera).get<UiRect>();
  return camera;
}

Node& pointerHand(Node& parent, const std::string& name, Vec3 at) {
  Node& hand = parent.addChild(name, at).hide();
  drawSolid(hand.addChild("Marker"), pointingHandMesh()).castsShadow = false;
  hand.add<alkalinity::ShouDong_SX>();
  return hand;
}

Node& carried(Node& parent, const std::string& name, Vec3 at) {
  Node& holder = parent.addChild(name, at).hide();
  holder.setRotation(turn(180, kUp));
  return holder;
}

Node& handAt(Node& parent, const Spot& spot, float radius, Side side) {
  Node& hand = group(parent, spot);
  drawSolid(hand, handMesh(HandPose::Holding, radius, side));
  return hand;
}

Node& armOn(Node& holder, float height, float radius, Side side) {
  Node& arm = handAt(holder, {"Arm", kUp * height}, radius, side);
  drawSolid(arm, forearmMesh(radius, side)).castsShadow = false;
  return arm;
}

Node& drawnWhile(Node& object, std::function<bool()> condition) {
  // `veiled` remembers what this condition has added, so each adds at most one veil and several
  // can share an object. When it fails, the count changes by 1 - 0, then by 1 - 1 = 0 on later
  // frames, and by 0 - 1 when it holds again.
  whileShown(object, [&object, condition = std::move(condition), veiled = 0]() mutable {
    const int now = condition() ? 0 : 1;
    object.veils += now - std::exchange(veiled, now);
  });
  return object;
}

Node& switchable(Node& object) {
  // The object's own renderer has an empty mesh and serves only as a flag, so the visible parts
  // belong under the returned child.
  static const MeshPtr nothing = std::make_shared<Mesh>();
  return drawnWhile(object.addChild("Model"),
                    [&renderer = drawSolid(object, nothing)] { return renderer.enabled(); });
}

Node& hitOnlyWhileDrawn(Node& object) {
  // The renderer is looked up at once, so the object must already have one, for example from
  // switchable().
  whileShown(object, [&object, &renderer = object.get<MeshRenderer>()] {
    object.layer = renderer.enabled() ? 0 : kIgnoreRaysLayer;
  });
  return object;
}

void markers(Node& parent, std::initializer_list<const char*> names) {
  for (const char* name : names) parent.addChild(name).hide();
}

void flipBook(Node& container, const std::string& prefix, int frames, Node& model) {
  std::vector<const Node*> pages;
  for (int i = 1; i <= frames; ++i) pages.push_back(&container.addChild(prefix + std::to_string(i)).hide());
  // The callback sits on the container because the model is itself hidden between runs. Pages
  // count from 1, so an empty prefix and 18 frames give "1" to "18".
  whileShown(container, [pages, &model = model.hide()] {
    model.setActive(std::any_of(pages.begin(), pages.end(), [](const Node* page) { return page->active(); }));
  });
}

Node& liquidUnder(Node& holder, Node& vessel, const Contents& contents) {
  Node& liquid = pourInto(vessel, contents);
  liquid.setParent(holder);
  return liquid;
}

Node& outflow(const Bench& bench, Node& owner, const std::string& name, Node& source, float downTo,
              Color color) {
  Node& marker = owner.addChild(name).hide();
  // The stream hangs from the bench's top, whose origin is on the desk, so `downTo` is a height
  // above the desk wherever the owner stands.
  accompanies(stream(bench.top, "Stream", {.sources = {source}, .downTo = downTo, .color = color}), marker);
  return marker;
}

}  // namespace waterlab::scenes::total_alkalinity
