/*
 * Puts a landed drop back to its start, notifies the controller and hides it; DDG_ShuiDi1 then
 * adds a copy that has just a mesh.
 */
#include "titration_hx/common/drops.h"

#include "engine/core/scene.h"
#include "titration_hx/hx0/hx0.h"

namespace waterlab::hx {

void DDG_ShuiDi::onCollision(Node& /*other*/) {
  node().setPosition(gav3);
  if (auto* controller = find("Main Camera").tryGet<Controller>()) controller->dropLanded();
  node().hide();
}

void DDG_ShuiDi1::start() {
  DDG_ShuiDi::start();
  if (const auto* controller = find("Main Camera").tryGet<HX0>()) SD_DDG_WY = controller->SD_DDG_WY;
}

void DDG_ShuiDi1::onCollision(Node& other) {
  DDG_ShuiDi::onCollision(other);
  // Stays empty if the controller is not an HX0, and then no copy is left.
  if (!SD_DDG_WY) return;
  const auto& look = SD_DDG_WY->get<MeshRenderer>();
  Node& copy = scene().add(SD_DDG_WY->name() + "(Clone)", gav3);
  copy.local.scale = SD_DDG_WY->local.scale;
  copy.add<MeshRenderer>(look.mesh, look.material);
}

}  // namespace waterlab::hx
