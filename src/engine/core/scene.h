#pragma once

#include <functional>

#include "engine/core/node.h"
#include "engine/core/scheduler.h"

namespace waterlab {

// The objects that are loaded, their components in the order in which they were added, and their routines.
class Scene {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit Scene(Application& app);
  ~Scene();

  Application& app() const { return app_; }
  Node& root() const { return *root_; }
  Node& add(std::string name, Vec3 position = Vec3{0}, Quat rotation = kUpright);

  // "Name" is the first shown object of that name, parent before child. "Name/A/B" goes on from there and
  // finds hidden children too.
  Node& find(std::string_view path) const;
  Node* tryFind(std::string_view path) const;
  std::vector<Node*> findTagged(std::string_view tag) const;

  // The live components of a type, in scene order.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> found;
    for (Component* component : components_)
      if (auto* match = component->live() ? dynamic_cast<T*>(component) : nullptr) found.push_back(match);
    return found;
  }

  // Frames since the application started.
  std::int64_t frame() const { return frame_; }
  float time() const { return float(double(frame_) / kFramesPerSecond); }
  Scheduler& routines() { return routines_; }

  // Runs a handler. A failed lookup inside it is logged, and makes the result false.
  template <class Handler>
  bool guarded(Handler&& handler) {
    try {
      handler();
      return true;
    } catch (const LookupError& error) {
      report(error);
      return false;
    }
  }

  // Destroys all but the kept objects and lets `build` make new ones. Their load and enable events wait
  // until it has finished, so a builder may configure and hide things in any order.
  void replace(const Builder& build);
  bool building() const { return building_; }

  // One frame of logic. `deliverPointerEvents` runs between the physics steps and the updates.
  void step(const std::function<void()>& deliverPointerEvents);

 private:
  friend class Component;
  friend class Node;

  void report(const LookupError& error) const;
  void startComponents();
  void stepPhysics();
  void callEach(void (Component::*event)());
  void bury(Node& node);
  void destroyDoomed();

  Application& app_;
  std::unique_ptr<Node> root_;
  std::vector<Component*> components_;
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<std::unique_ptr<Node>> graveyard_;  // Keeps every Node& valid until the next load.
  Scheduler routines_{*this};
  std::int64_t frame_ = 0;
  std::int64_t physicsSteps_ = 0;
  bool building_ = false;
};

}  // namespace waterlab
