/*
 * Turns a press into one ray hit and runs the click rules on it, skipping branches whose routines
 * are still running.
 */
#include "titration_hx/common/controller.h"

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"

namespace waterlab::hx {

void Controller::dispatchClick() {
  if (!input().primary().down) return;
  H_SX = raycast(scene(), node().get<Camera>().rayThrough(input().pointer()));
  if (!H_SX) return;
  log(clicked().name());
  branch_ = nullptr;  // A failed lookup may have ended the last one early.
  clickRules();
}

void Controller::runBranch(const void* identity, const std::function<void()>& effects) {
  if (scene().routines().running(*this, identity)) return;
  // The outer identity is put back afterwards, so routines started after a nested branch belong to
  // the right one.
  const void* outer = std::exchange(branch_, identity);
  effects();
  branch_ = outer;
}

}  // namespace waterlab::hx
