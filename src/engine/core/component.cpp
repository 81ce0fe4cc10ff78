/*
 * Turns changes to a component's own switch and its node's visibility into load, enable and
 * disable events. Node calls refresh when a component is attached or shown or hidden, and
 * setEnabled calls it for the switch. Everything else is forwarded through node_, which
 * Node::attach sets after construction.
 */
#include "engine/core/component.h"

#include "engine/application.h"

namespace waterlab {
namespace {

Routine delayed(float delay, std::function<void()> call) {
  co_await seconds(delay);
  call();
}

}  // namespace

const std::string& Component::name() const { return node_->name(); }
Scene& Component::scene() const { return node_->scene(); }
Application& Component::app() const { return scene().app(); }
const Input& Component::input() const { return app().input(); }

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  refresh();
}

void Component::refresh() {
  if (scene().building()) return;
  // loaded_ is set before the handler runs, so a nested refresh cannot load twice.
  if (node_->shown() && !std::exchange(loaded_, true)) scene().guarded([&] { onLoad(); });
  // Worked out after onLoad, so a component that disables itself there gets no onEnable.
  const bool live = enabled_ && node_->shown();
  if (live == live_) return;
  // Stored before the handler, so a nested setEnabled compares against the new state.
  live_ = live;
  liveSince_ = scene().frame();
  scene().guarded([&] { live ? onEnable() : onDisable(); });
}

void Component::destroy() { scene().doomedComponents_.emplace_back(this); }

void Component::startRoutine(Routine routine, const void* tag) {
  scene().routines().start(*this, std::move(routine), tag);
}

void Component::stopRoutines() { scene().routines().stop(*this); }

void Component::callLater(float delay, std::function<void()> call) {
  startRoutine(delayed(delay, std::move(call)));
}

Node& Component::find(std::string_view path) const { return scene().find(path); }
Node* Component::tryFind(std::string_view path) const { return scene().tryFind(path); }
void Component::show(std::string_view path) const { find(path).show(); }
void Component::hide(std::string_view path) const { find(path).hide(); }
void Component::log(std::string_view text) const { app().host().log(Severity::Debug, text); }

}  // namespace waterlab
