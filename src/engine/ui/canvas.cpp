/*
 * Walks the element tree forwards to paint it and backwards to find what lies under the pointer,
 * so that the last painted is found first. Both walks carry positions through each element's local
 * pose, beginning with the screen scale that fitScreen() sets.
 */
#include "engine/ui/canvas.h"

#include "engine/application.h"
#include "engine/ui/ui_painter.h"

namespace waterlab {
namespace {

Node* topmostAt(Node& element, Vec2 pointInParent) {
  if (!element.active()) return nullptr;
  const Pose& pose = element.local;
  // Undoes the pose in reverse order: without rotation, x 140 under position 100 and scale 2
  // becomes 20.
  const Vec2 point = glm::conjugate(pose.rotation) * (Vec3(pointInParent, 0) - pose.position) / pose.scale;
  for (auto child = element.children().rbegin(); child != element.children().rend(); ++child)
    if (Node* found = topmostAt(**child, point)) return found;

  const auto* rect = element.tryGet<UiRect>();
  if (!rect || !rect->localRect().contains(point)) return nullptr;
  const auto* graphic = element.tryGet<Graphic>();
  // An element that does not take the pointer lets the search go on to what lies behind it.
  return graphic && graphic->enabled() && graphic->takesPointer ? &element : nullptr;
}

void paintTree(const Node& element, const Mat4& parentToScreen, UiPainter& painter) {
  // An element that is inactive, veiled or without a UiRect takes its whole subtree with it.
  const auto* rect = element.active() && element.veils == 0 ? element.tryGet<UiRect>() : nullptr;
  if (!rect) return;
  const Mat4 toScreen = parentToScreen * element.local.matrix();
  painter.setTransform(toScreen);
  for (auto& component : element.components())
    if (auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->enabled())
      graphic->paint(painter, rect->localRect());
  for (auto& child : element.children()) paintTree(*child, toScreen, painter);
}

}  // namespace

Node& Canvas::create(Scene& scene, std::string name) {
  Node& node = UiRect::create(scene.root(), std::move(name), {.anchor = {0, 0}});
  node.add<Canvas>().fitScreen();
  return node;
}

void Canvas::fitScreen() {
  const Vec2 screen = app().screenSize();
  // The smaller ratio wins: 2400 x 1600 gives min(2, 2.5) = 2 and a canvas of 1200 x 800.
  const float scale = std::min(screen.x / kSmallestSize.x, screen.y / kSmallestSize.y);
  node().local.scale = Vec3{scale};
  node().get<UiRect>().setSize(screen / scale);
}

Node* Canvas::elementAt(Vec2 screenPoint) const { return topmostAt(node(), screenPoint); }

void Canvas::paint(UiPainter& painter) const { paintTree(node(), Mat4{1}, painter); }

}  // namespace waterlab
