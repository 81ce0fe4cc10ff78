/*
 * Gives scene components access to the hint text, the panels and moving liquid levels. Objects
 * given by path are searched for anew at each use, so a loop follows whatever the path finds at
 * that step.
 */
#include "titration_hx/common/titration_component.h"

#include "engine/core/scene.h"
#include "engine/ui/text.h"

namespace waterlab::hx {
namespace {

constexpr std::string_view kHintLabel = "Canvas/CZTSBI/TSKT";

}  // namespace

Node& TitrationComponent::Object::in(const Scene& scene) const {
  return path_.empty() ? *node_ : scene.find(path_);
}

const std::string& TitrationComponent::currentHint() const { return find(kHintLabel).get<Text>().text; }

void TitrationComponent::setHint(hint::Hint text) const { find(kHintLabel).get<Text>().text = text; }

bool TitrationComponent::togglePanel(const std::string& panel) const {
  // A null result counts as closed, so the panel is shown by its full path under Canvas.
  Node* open = tryFind(panel);
  open ? hide(*open) : show("Canvas/" + panel);
  return !open;
}

// The level is a reference: the caller's float keeps the final value and must outlive the routine.
Routine TitrationComponent::levelLoop(Flow flow, int steps, float tick) const {
  for (int i = 0; i < steps; ++i) {
    advance(flow);
    co_await seconds(tick);
  }
}

Routine TitrationComponent::levelLoop(Flow first, Flow second, int steps, float tick) const {
  for (int i = 0; i < steps; ++i) {
    advance(first);
    advance(second);
    co_await seconds(tick);
  }
}

}  // namespace waterlab::hx
