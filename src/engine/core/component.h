#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace waterlab {

class Application;
class Input;
class Node;
class Scene;

// A behaviour or property of a Node. Made by Node::add; the constructor cannot reach the node yet.
class Component : public Referable {
 public:
  Node& node() const { return *node_; }
  const std::string& name() const;
  Scene& scene() const;
  Application& app() const;
  const Input& input() const;

  // The component's own switch, kept while its object is hidden.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  // Enabled, on an object that is shown.
  bool live() const { return live_; }

  // Removes the component at the end of the frame.
  void destroy();

  // Runs `routine` up to its first wait. It ends with the scene, or at a wait once this object is hidden.
  void startRoutine(Routine routine, const void* tag = nullptr);
  void stopRoutines();
  void callLater(float delay, std::function<void()> call);

  // Presses and hovering over a collider of this object. They reach disabled components too.
  virtual void onMouseEnter() {}
  virtual void onMouseOver() {}
  virtual void onMouseExit() {}
  virtual void onMouseDown() {}
  virtual void onMouseDrag() {}
  virtual void onMouseUp() {}

  // This object, a FallingBody, has landed on `other`.
  virtual void onCollision(Node& /*other*/) {}

 protected:
  virtual void onLoad() {}  // Once, when the object is first shown, enabled or not.
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onHide() {}  // The object was hidden, whether or not this component is enabled.
  virtual void start() {}   // Once, before the first update.
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void animate() {}
  virtual void lateUpdate() {}

  // Scene::find and Scene::tryFind, and the two things most often done with their result.
  Node& find(std::string_view path) const;
  Node* tryFind(std::string_view path) const;
  void show(std::string_view path) const;
  void hide(std::string_view path) const;
  void log(std::string_view text) const;

 private:
  friend class Node;
  friend class Scene;

  // Sends the load, enable or disable event that a change of state calls for.
  void refresh();

  Node* node_ = nullptr;
  std::int64_t liveSince_ = 0;
  bool enabled_ = true;
  bool live_ = false;
  bool loaded_ = false;
  bool started_ = false;
};

}  // namespace waterlab
