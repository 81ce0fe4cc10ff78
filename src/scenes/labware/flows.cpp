/*
 * Builds streams, drips, single drops, bubbles and steam, mostly as particle meshes whose motion
 * comes from their material. Streams and drips also carry a `Falls`, which follows a source and
 * sets the length of the fall again in each late update. They start hidden, as does the single
 * drop, and whoever uses them shows them; bubbles and steam are visible from the start.
 */
#include "scenes/labware/flows.h"

#include "engine/physics/falling_body.h"

namespace waterlab::scenes {
namespace {

// Keeps a stream or a drip hanging from its source.
class Falls : public Component {
 public:
  explicit Falls(Outflow outflow) : outflow_(std::move(outflow)) {}

 protected:
  // One that a clip shows gets no update in that frame, and would be drawn at its bare size.
  void onEnable() override { hang(); }
  void lateUpdate() override { hang(); }

 private:
  // The order of the sources is their priority; empty references and hidden nodes are passed over.
  // If none is left, the node stays where it last was.
  void hang() {
    for (const Ref<Node>& source : outflow_.sources) {
      if (!source || !source->shown()) continue;
      node().setPosition(source->position());
      // The source may be tilted, as a pouring vessel is, but the liquid still falls straight
      // down.
      node().setRotation(kUpright);
      // Read after the move, because `downTo` is in the parent's space. From 1.4 down to 0.3 gives
      // 1.1; the minimum keeps the scale positive when the source is at or below that height.
      const float length = std::max(node().local.position.y - outflow_.downTo, 0.01f);
      Material& material = node().get<MeshRenderer>().material;
      // Scaling would stretch the drops, so particles get a longer path instead. A stream's mesh
      // is one unit long and is scaled to fit.
      if (material.shading == Shading::Particles)
        material.drift = -kUp * length;
      else
        node().local.scale = {outflow_.radius, length, outflow_.radius};
      return;
    }
  }

  Outflow outflow_;
};

Shape& teardrop(Shape& shape, float size) {
  return shape.lathe(
      {{0, -size}, {size, -size * 0.8f, size * 0.6f}, {size, size * 0.3f, size * 0.5f}, {0, size * 1.8f}}, 8);
}

// Points that cover a disc evenly, with phases that do not line up.
MeshPtr scatter(int count, float radius, float size) {
  constexpr float kGoldenAngle = 137.508f;
  Shape shape;
  for (int i = 0; i < count; ++i) {
    const auto n = float(i);
    // The fraction jumps about from one point to the next, so neighbours do not rise together.
    shape.phase(std::fmod(n * 0.7549f, 1.f));
    // The square root gives every ball an equal share of the area; without it they would crowd at
    // the centre. Sizes repeat in fours, from 0.7 to 1.3 times `size`.
    shape.ball(turn(n * kGoldenAngle, kUp) * kRight * radius * std::sqrt((n + 0.5f) / float(count)),
               Vec3{size * (0.7f + 0.2f * float(i % 4))}, 8);
  }
  return shape.mesh();
}

Node& falling(Node& parent, const std::string& name, const Outflow& outflow, MeshPtr mesh,
              Material material) {
  Node& node = parent.addChild(name).hide();
  // The renderer goes on before `Falls`, which looks it up whenever it hangs the node.
  node.add<MeshRenderer>(std::move(mesh), material);
  node.add<Falls>(outflow);
  return node;
}

}  // namespace

Node& stream(Node& parent, const std::string& name, const Outflow& outflow) {
  // Hangs from its origin down to -1 and thins on the way. Its top radius is 1, so the scale set
  // by `Falls` is the real size.
  static const MeshPtr column = Shape().lathe({{0.75f, -1}, {0.8f, -0.4f}, {1, 0}}, 10).mesh();
  return falling(parent, name, outflow, column, {.shading = Shading::Stream, .color = outflow.color});
}

Node& drip(Node& parent, const std::string& name, const Outflow& outflow) {
  Shape drops;
  // Two drops half a cycle apart. The radius is built into the mesh, as particles are not scaled,
  // so it cannot be shared.
  for (float phase : {0.f, 0.5f}) teardrop(drops.phase(phase), outflow.radius);
  return falling(parent, name, outflow, drops.mesh(),
                 {.shading = Shading::Particles, .color = {Vec3(outflow.color), 0.95f}, .driftRate = 1.6f});
}

Node& fallingDrop(Node& parent, const Spot& spot, Color color) {
  static const MeshPtr mesh = [] {
    Shape shape;
    return teardrop(shape, 0.035f).mesh();
  }();
  Node& drop = group(parent, spot).hide();
  // No drift is set, since the FallingBody does the moving.
  drop.add<MeshRenderer>(mesh, Material{.shading = Shading::Particles, .color = {Vec3(color), 0.95f}});
  drop.add<FallingBody>();
  return drop;
}

Node& bubbles(Node& parent, const Spot& spot, float radius, float height) {
  Node& node = group(parent, spot);
  node.add<MeshRenderer>(scatter(22, radius, 0.022f), Material{.shading = Shading::Particles,
                                                               .color = rgb(0xffffff, 0.75f),
                                                               .drift = kUp * height,
                                                               .driftRate = 1.7f});
  return node;
}

Node& steam(Node& parent, const Spot& spot) {
  // The radius never varies, so one mesh serves all steam, whereas bubbles need their own.
  static const MeshPtr puffs = scatter(10, 0.09f, 0.07f);
  Node& node = group(parent, spot);
  node.add<MeshRenderer>(puffs, Material{.shading = Shading::Particles,
                                         .color = rgb(0xffffff, 0.5f),
                                         .drift = {0.15f, 1.1f, 0},
                                         .driftRate = 0.45f,
                                         .growth = 0.2f});
  return node;
}

}  // namespace waterlab::scenes
