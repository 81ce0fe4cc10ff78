/*
 * Runs the loaded objects frame by frame, finds them by name and takes them down in stages. Within
 * a frame, start comes before any other per-frame event, then physics steps, pointer events,
 * updates, animation and late updates follow, with routines resumed between them. Destruction
 * requests only queue up; at the end of the frame the doomed are disabled, expired and taken off
 * the lists. Destroyed nodes stay in memory until the next replace, so plain references to them
 * hold until then.
 */
#include "engine/core/scene.h"

#include "engine/application.h"

namespace waterlab {
namespace {

Node* firstShown(const Node& parent, std::string_view name) {
  for (auto& child : parent.children()) {
    // Skips the whole branch, so nothing below a hidden object is found.
    if (!child->active()) continue;
    if (child->name() == name) return child.get();
    if (Node* found = firstShown(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Scene::Scene(Application& app) : app_(app), root_(new Node(*this, nullptr, "")) {}

Scene::~Scene() = default;

Node& Scene::add(std::string name, Vec3 position, Quat rotation) {
  return root_->addChild(std::move(name), position, rotation);
}

Node* Scene::tryFind(std::string_view path) const {
  const std::size_t slash = path.find('/');
  Node* first = firstShown(*root_, path.substr(0, slash));
  // Settles on the first match: if it lacks the rest of the path the result is null, even when
  // another object of that name has it.
  return first && slash != std::string_view::npos ? first->tryChild(path.substr(slash + 1)) : first;
}

Node& Scene::find(std::string_view path) const {
  if (Node* found = tryFind(path)) return *found;
  throw LookupError("no object \"" + std::string(path) + '"');
}

std::vector<Node*> Scene::findTagged(std::string_view tag) const {
  std::vector<Node*> found;
  root_->walk([&](Node& node) {
    if (node.shown() && node.tag == tag) found.push_back(&node);
  });
  return found;
}

void Scene::report(const LookupError& error) const { app_.host().log(Severity::FailedLookup, error.what()); }

void Scene::replace(const Builder& build) {
  for (auto& node : root_->children_)
    if (!node->kept_) node->destroy();
  // Disable handlers run while all the old nodes are still in memory; only then is the graveyard
  // emptied.
  destroyDoomed();
  graveyard_.clear();

  building_ = true;
  build(*this);
  building_ = false;
  // Kept components whose state has not changed ignore this. The loop goes by index because a load
  // handler may add components.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refresh();
}

void Scene::step(const std::function<void()>& deliverPointerEvents) {
  ++frame_;
  startComponents();
  stepPhysics();
  deliverPointerEvents();
  callEach(&Component::update);
  routines_.resume(Wait::Until::Time);
  startComponents();  // What was shown in this frame is set up before it is drawn.
  callEach(&Component::animate);
  callEach(&Component::lateUpdate);
  routines_.resume(Wait::Until::EndOfFrame);
  destroyDoomed();
}

void Scene::startComponents() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    // Marked as started beforehand, so a start that ends in a failed lookup is not tried again.
    if (component.live_ && !std::exchange(component.started_, true)) guarded([&] { component.start(); });
  }
}

void Scene::stepPhysics() {
  constexpr int kStepsPerSecond = 50;
  // Whole-number division spreads 5 steps over 6 frames: the total due is 0 at frame 1, 1 at frame
  // 2 and 5 at frame 6.
  for (; physicsSteps_ < frame_ * kStepsPerSecond / kFramesPerSecond; ++physicsSteps_) {
    callEach(&Component::fixedUpdate);
    routines_.resume(Wait::Until::PhysicsStep);
  }
}

void Scene::callEach(void (Component::*event)()) {
  // A component that a click has just shown must not see that same press in its update.
  const bool skipsNewcomers = event == &Component::update;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (!component.live_ || !component.started_) continue;
    // What went live between frames carries the previous frame's number, because step raises
    // frame_ first, and so is updated at once.
    if (!skipsNewcomers || component.liveSince_ < frame_) guarded([&] { (component.*event)(); });
  }
}

void Scene::bury(Node& node) {
  // Hidden before expiring, so that disable handlers still find their references valid.
  node.hide();
  node.walk([](Node& dead) {
    dead.expire();
    for (auto& component : dead.components_) component->expire();
  });
  graveyard_.push_back(node.detach());
}

void Scene::destroyDoomed() {
  const bool anyDoomed = !doomedNodes_.empty() || !doomedComponents_.empty();
  std::vector<Component*> removed;
  // A disable handler may doom more.
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    // The list is swapped out first, so handlers can queue more while this one is read. The test
    // skips a node queued twice or already buried with its parent.
    for (const Ref<Node>& node : std::exchange(doomedNodes_, {}))
      if (node) bury(*node);
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      if (!component) continue;
      removed.push_back(component.get());
      component->setEnabled(false);
      component->stopRoutines();
      component->expire();
    }
  }
  routines_.sweep();
  if (!anyDoomed) return;
  // The plain pointers go before their owners free the components, since alive() could not be read
  // afterwards.
  std::erase_if(components_, [](Component* component) { return !component->alive(); });
  // The node can still be reached even if it was buried in this same pass, because the graveyard
  // owns it.
  for (Component* component : removed)
    std::erase_if(component->node().components_, [&](auto& owned) { return owned.get() == component; });
}

}  // namespace waterlab
