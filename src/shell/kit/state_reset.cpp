/*
 * Records an object's pose at load and puts it back when a CSH that lists it is enabled, with the
 * on and off states set in ItemManage's fields.
 */
#include "shell/kit/state_reset.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_rect.h"

namespace waterlab::shell {

void ItemManage::onLoad() {
  if (node().tryGet<UiRect>()) return;
  initial_ = {node().position(), node().rotation(), node().local.scale};
  a = 1;
}

void ItemManage::diaoyong() {
  if (node().tryGet<UiRect>()) return node().setActive(active);
  node().setPosition(initial_.position);
  node().setRotation(initial_.rotation);
  node().local.scale = initial_.scale;
  node().setActive(active);
  if (auto* animator = node().tryGet<Animator>()) animator->setEnabled(donghuaactive);
  if (auto* collider = node().tryGet<BoxCollider>()) collider->setEnabled(boxcollideractive);
}

void CSH::onEnable() {
  // An object whose onLoad has not run yet still has a at 0 and is skipped; restoring it would
  // apply a pose that was not recorded.
  for (const Ref<Node>& object : wutigame)
    if (auto& item = object->get<ItemManage>(); item.a == 1) item.diaoyong();
  for (const Ref<Node>& element : uigame) element->get<ItemManage>().diaoyong();
}

}  // namespace waterlab::shell
