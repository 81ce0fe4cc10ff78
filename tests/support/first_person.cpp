/*
 * Brings objects into view by holding the keys that slide the camera along the desk, then clicks
 * them. reachFor relies on slideTo for this, while deskPoint picks a bare spot of the desk in the
 * current view.
 */
#include "support/first_person.h"

#include "engine/graphics/camera.h"
#include "engine/physics/raycast.h"

namespace waterlab::testing {

void slideTo(Student& student, std::string_view target) {
  Scene& scene = student.scene().app().scene();
  const Node* object = scene.tryFind(target);
  const Camera* onTop = Camera::onScreen(scene).back();
  // Nothing slides for an unknown target, or while a full-screen view other than the main one is
  // on top.
  if (!object || (onTop != &Camera::main(scene) && !onTop->inset)) return;
  const float width = scene.app().screenSize().x;
  const auto across = [&] { return Camera::main(scene).worldToScreen(object->position()).x / width; };
  if (across() < 0.1f)
    student.hold(
        "左移", [&] { return across() > 0.45f; }, 5);
  if (across() > 0.9f)
    student.hold(
        "右移", [&] { return across() < 0.6f; }, 5);
  // Something may stand before it, or a window lie over it.
  for (const char* key : {"左移", "右移"})
    if (!student.spot(target))
      student.hold(
          key, [&] { return scene.frame() % 10 == 0 && student.spot(target); }, 2);
}

void reachFor(Student& student, std::string_view target) {
  slideTo(student, target);
  student.click(target);
}

Vec2 deskPoint(Student& student, float offset) {
  const Vec2 anywhere = student.lookFor("Box48");
  Application& app = student.scene().app();
  const Vec2 screen = app.screenSize();
  // On an 800 by 600 screen, an offset of 0.25 gives x = 400 + 150 = 550 and y = 120.
  const Vec2 wanted{screen.x / 2 + offset * screen.y, 0.2f * screen.y};
  const Hit hit = pick(app.scene(), wanted);
  return hit && hit.node->name() == "Box48" && !app.pointer().uiAt(wanted) ? wanted : anywhere;
}

}  // namespace waterlab::testing
