/*
 * Turns meshes into drawn, filled and clickable parts of a piece. A vessel gets its `Cavity`
 * first; `pourInto` then draws that cavity's mesh as a liquid, and `catchDrops` reads the liquid's
 * renderer to put a collider round it. `clickable` without a box measures what is drawn below the
 * node, so it belongs after the meshes have been added.
 */
#include "scenes/labware/parts.h"

#include "engine/physics/collider.h"
#include "shell/outline/hover_outline.h"

namespace waterlab::scenes {
namespace {

// Walks the active children and carries each one's local matrix along. The starting node's own
// placement is left out, so the box comes out in that node's space, as its collider needs.
void includeDrawn(const Node& node, const Mat4& toTop, Bounds& bounds) {
  for (auto& component : node.components()) {
    const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
    if (!renderer || renderer->mesh->vertices.empty()) continue;
    const Bounds part = renderer->mesh->bounds.transformed(toTop);
    bounds.include(part.min);
    bounds.include(part.max);
  }
  for (auto& child : node.children())
    if (child->active()) includeDrawn(*child, toTop * child->local.matrix(), bounds);
}

}  // namespace

MeshRenderer& drawSolid(Node& node, MeshPtr mesh) { return node.add<MeshRenderer>(std::move(mesh)); }

MeshRenderer& drawGlass(Node& node, MeshPtr mesh, Color tint) {
  return node.add<MeshRenderer>(std::move(mesh), Material{.shading = Shading::Glass, .color = tint});
}

MeshRenderer& drawPrint(Node& node, MeshPtr mesh) {
  return node.add<MeshRenderer>(std::move(mesh), Material{.shading = Shading::Print});
}

Node& pourInto(Node& vessel, const Contents& contents) {
  const auto& cavity = vessel.get<Cavity>();
  // A height of 0 selects the cavity's usual height; the cavity's lowest point serves as the
  // bottom of the level.
  Material material{.shading = Shading::Liquid,
                    .color = contents.color,
                    .level = {contents.emptyAt, contents.fullAt, cavity.mesh->bounds.min.y,
                              contents.height != 0 ? contents.height : cavity.usualHeight},
                    .meniscus = cavity.meniscus};
  material.setFill(contents.fill);
  Node& liquid = vessel.addChild(contents.name);
  liquid.add<MeshRenderer>(cavity.mesh, material);
  return liquid;
}

Node& catchDrops(Node& liquid) {
  const auto& renderer = liquid.get<MeshRenderer>();
  Bounds box = renderer.mesh->bounds;
  // The surface is read once, at this call; the box does not follow a later change of the fill.
  box.max.y = renderer.material.surfaceHeight();
  liquid.layer = kIgnoreRaysLayer;
  liquid.add<BoxCollider>(box);
  return liquid;
}

void addGrip(Node& piece, float height, float radius) {
  piece.addChild("Grip", kUp * height).add<Grip>(radius);
}

Node& clickable(Node& node) {
  constexpr float kLeastWidth = 0.7f, kMargin = 0.06f;
  Bounds drawn;
  includeDrawn(node, Mat4{1}, drawn);
  // A piece drawn 0.3 wide would get a half width of 0.21, which is raised to 0.35; one drawn 1
  // wide gets 0.56.
  const Vec3 half = glm::max(drawn.size() / 2.f + kMargin, kLeastWidth / 2);
  return clickable(node, {drawn.centre() - half, drawn.centre() + half});
}

Node& clickable(Node& node, Bounds box) {
  node.add<BoxCollider>(box);
  // Each call adds a further box, but this component only once.
  if (!node.tryGet<shell::Specularstate>()) node.add<shell::Specularstate>();
  return node;
}

}  // namespace waterlab::scenes
