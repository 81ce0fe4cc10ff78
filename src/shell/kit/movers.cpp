/*
 * Moves and turns objects from per-frame updates or a button's call, with shifts given along the
 * object's own axes and turned by its rotation before they are added to its position.
 */
#include "shell/kit/movers.h"

#include "engine/application.h"

namespace waterlab::shell {
namespace {

void moveAlongOwnAxes(Node& object, Vec3 offset) {
  object.setPosition(object.position() + object.rotation() * offset);
}

}  // namespace

void MianXiangCamera::update() {
  // The Vec2 drops z. With both at the same x and y there is no direction, and the rotation stays
  // as it is.
  const Vec2 away = node().position() - target->position();
  if (away != Vec2{0}) node().setRotation(lookAlong({away, 0}));
}

void Button_YiDong::YD() { moveAlongOwnAxes(find("Main Camera"), kRight * 5.f); }

void CaoZuo::update() {
  using Binding = std::pair<char, Vec3>;
  const Binding moves[] = {{'W', kForward}, {'S', -kForward}, {'A', -kRight}, {'D', kRight}};
  const Binding turns[] = {{'Q', kRight}, {'Z', -kRight},  {'E', kUp},
                           {'R', -kUp},   {'T', kForward}, {'Y', -kForward}};
  for (const auto& [key, direction] : moves)
    if (input().keyHeld(keyOf(key))) moveAlongOwnAxes(node(), direction * 0.5f);
  for (const auto& [key, axis] : turns)
    if (input().keyHeld(keyOf(key))) node().rotate(1, axis);
}

void ChaoPingMu::update() {
  if (!input().pointerPresent()) return;
  const float x = input().pointer().x;
  // The limit is tested before the step, so the last one may pass it: from -3.95 it can reach
  // -4.05.
  if (x > app().screenSize().x - 1 && node().position().x > -4) moveAlongOwnAxes(node(), kRight * -0.1f);
  if (x < 1 && node().position().x < 15) moveAlongOwnAxes(node(), kRight * 0.1f);
}

}  // namespace waterlab::shell
