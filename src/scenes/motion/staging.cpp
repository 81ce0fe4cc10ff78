/*
 * Hangs small actions on the moments when a node is shown, hidden or updated, and builds the
 * visual links between models from them. The stored functions refer to the other nodes, which must
 * live as long as the one observed.
 */
#include "scenes/motion/staging.h"

#include "engine/graphics/mesh_renderer.h"
#include "scenes/motion/motion.h"

namespace waterlab::scenes {
namespace {

// Each helper call adds a component of its own, so several actions can hang on one node without
// replacing each other.
struct Hooks : Component {
  std::function<void()> shown, hidden, everyFrame;

  void onEnable() override {
    if (shown) shown();
  }
  void onDisable() override {
    if (hidden) hidden();
  }
  void lateUpdate() override {
    if (everyFrame) everyFrame();
  }
};

}  // namespace

void onShown(Node& object, std::function<void()> action) { object.add<Hooks>().shown = std::move(action); }
void onHidden(Node& object, std::function<void()> action) { object.add<Hooks>().hidden = std::move(action); }
void whileShown(Node& object, std::function<void()> action) {
  object.add<Hooks>().everyFrame = std::move(action);
}

// Veils are counted, so with two models standing in for one original, hiding the first does not
// lift the veil of the second.
Node& standsIn(Node& model, Node& original) {
  onShown(model, [&original] { ++original.veils; });
  onHidden(model, [&original] { --original.veils; });
  return model;
}

// The companion is hidden at once and appears when the owner is next shown, so link them while the
// owner is hidden.
Node& accompanies(Node& companion, Node& owner) {
  onShown(owner, [&companion] { companion.show(); });
  onHidden(owner, [&companion] { companion.hide(); });
  return companion.hide();
}

void blendColors(std::initializer_list<Ref<Node>> liquids, float seconds) {
  struct History {
    const Material* lastSeen = nullptr;
    Color from{0};
  };
  // Shared by the liquids of one call, which is how each learns the colour of the one before.
  const auto history = std::make_shared<History>();
  for (const Ref<Node>& liquid : liquids) {
    Material& material = liquid->get<MeshRenderer>().material;
    whenShown(*liquid, seconds)
        .then([history, &material] {
          // Must run before lastSeen is replaced, or the liquid would blend from itself. The first
          // liquid shown has no predecessor and starts from its present colour.
          history->from = (history->lastSeen ? *history->lastSeen : material).color;
          history->lastSeen = &material;
        })
        .wait()
        .meanwhile([history, &material, &own = liquid->add<OwnColor>(material.color)](float progress) {
          // The blend overwrites the material's colour, so the target is kept apart in OwnColor,
          // taken when the clip was written.
          material.color = blend(history->from, own.color, ease(progress));
        });
  }
}

}  // namespace waterlab::scenes
