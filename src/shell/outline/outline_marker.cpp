/*
 * Keeps the process-wide registry in step with the enabled markers and moves marked objects to
 * another layer and back. SetLayer saves the layers it overwrites and ResetLayer restores them, so
 * the calls go in pairs.
 */
#include "shell/outline/outline_marker.h"

#include "engine/application.h"

namespace waterlab::shell {

int OutlineRegistry::AddRenderer(OutlineGlowRenderer& marker) {
  // Freed ids are used again: with 0 and 2 taken, the next marker gets 1.
  int id = 0;
  while (renderers.contains(id)) ++id;
  renderers[id] = &marker;
  return id;
}

void OutlineGlowRenderer::onEnable() {
  auto& registry = app().processWide<OutlineRegistry>();
  if (myID != kUnregistered)
    app().host().log(Severity::Warning,
                     "OutlineGlowRenderer enabled, although id is already/still assigned. Shouldn't happen.");
  else if (registry.exists)
    myID = registry.AddRenderer(*this);
}

void OutlineGlowRenderer::update() {
  auto& registry = app().processWide<OutlineRegistry>();
  // Registers a marker that was enabled before an effect had been set up.
  if (myID == kUnregistered && registry.instance) myID = registry.AddRenderer(*this);
}

void OutlineGlowRenderer::onDisable() {
  app().processWide<OutlineRegistry>().RemoveRenderer(std::exchange(myID, kUnregistered));
}

void OutlineGlowRenderer::SetLayer(int layer) {
  // Saved before the early return, because ResetLayer writes it back even if nothing was moved.
  previousLayer = node().layer;
  childLayers.clear();
  if (!DrawOutline || !enabled()) return;
  if (IncludeChildMeshes)
    node().walk([&](Node& object) { childLayers.push_back(std::exchange(object.layer, layer)); });
  else
    node().layer = layer;
}

void OutlineGlowRenderer::ResetLayer() {
  node().layer = previousLayer;
  std::size_t childCounter = 0;
  // The hierarchy must not change after SetLayer: a node added since would make at() throw.
  if (!childLayers.empty()) node().walk([&](Node& object) { object.layer = childLayers.at(childCounter++); });
}

int OutlineGlowRendererSort::Compare(const OutlineGlowRenderer& x, const OutlineGlowRenderer& y) {
  const Node* camera = x.app().processWide<OutlineRegistry>().renderingCamera;
  if (!camera) {
    x.app().host().log(Severity::Warning, "Couldn't find current camera!");
    return 0;
  }
  const float toX = glm::distance(camera->position(), x.node().position());
  const float toY = glm::distance(camera->position(), y.node().position());
  return toX > toY ? -1 : toY > toX ? 1 : 0;
}

}  // namespace waterlab::shell
