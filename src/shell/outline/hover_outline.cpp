/*
 * Adds and removes the markers that make objects glow, and traces a ray from the first finger to
 * name what it meets.
 */
#include "shell/outline/hover_outline.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/raycast.h"
#include "shell/outline/outline_marker.h"

namespace waterlab::shell {

void OnMouse_OutLine::AddSet() {
  // The marker on the object itself tells whether the outline is on, so a repeated call adds no
  // second set.
  if (node().tryGet<OutlineGlowRenderer>()) return;
  node().add<OutlineGlowRenderer>();
  for (Node* extra : {BUT.get(), XiTou.get()})
    if (extra) extra->add<OutlineGlowRenderer>().IncludeChildMeshes = false;
}

void OnMouse_OutLine::Destroy() {
  if (!node().tryGet<OutlineGlowRenderer>()) return;
  for (Node* object : {&node(), BUT.get(), XiTou.get()})
    if (auto* marker = object ? object->tryGet<OutlineGlowRenderer>() : nullptr) marker->destroy();
}

void Highlightcontrol::update() {
  if (input().touches().empty()) return;
  const Ray ray = Camera::main(scene()).rayThrough(input().touches()[0].position);
  // A miss keeps the last name.
  if (const Hit hit = raycast(scene(), ray, {.maxDistance = 1000})) hitname = hit.node->name();
}

}  // namespace waterlab::shell
