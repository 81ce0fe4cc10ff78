#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace waterlab {

// Rays from a camera pass through the colliders of objects on this layer; falling bodies still land on them.
inline constexpr int kIgnoreRaysLayer = 2;

// An object of the scene: a name, a pose, children and components. A Node& stays valid until the next scene
// load, even if the object is destroyed; a Ref<Node> also tells whether it was.
class Node final : public Referable {
 public:
  Pose local;  // Relative to the parent.
  int layer = 0;
  std::string tag;

  const std::string& name() const { return name_; }
  Scene& scene() const { return scene_; }

  // Hierarchy. The objects at the top have the scene's nameless root as their parent.
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node& addChild(std::string name, Vec3 position = Vec3{0}, Quat rotation = kUpright);
  Node& child(std::string_view path) const;  // "A/B/C"; finds hidden objects too.
  Node* tryChild(std::string_view path) const;
  void setParent(Node& parent);  // Keeps the world position and rotation.
  void moveToFront();            // Becomes the last sibling, which UI draws on top.
  bool isWithin(const Node& ancestor) const;
  std::string path() const;

  bool active() const { return active_; }  // The object's own switch.
  bool shown() const { return shown_; }    // Active through all its parents.
  void setActive(bool active);
  Node& show() { return setActive(true), *this; }
  Node& hide() { return setActive(false), *this; }

  // While it has a veil the object and its children are not drawn, and otherwise behave as before.
  int veils = 0;

  void destroy();          // At the end of the frame.
  void keepAcrossLoads();  // Applies to the topmost object above this one.

  // World pose.
  Mat4 worldMatrix() const;
  Vec3 position() const;
  Quat rotation() const;
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);
  Vec3 toWorld(Vec3 point) const { return transformPoint(worldMatrix(), point); }
  Vec3 toLocal(Vec3 point) const;
  void rotate(float degrees, Vec3 ownAxis);
  void rotateInWorld(float degrees, Vec3 axis);

  template <class T, class... Args>
  T& add(Args&&... args) {
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // The first component of that type, or null.
  template <class T>
  T* tryGet() const {
    for (auto& component : components_)
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
  }

  template <class T>
  T& get() const {
    if (T* match = tryGet<T>()) return *match;
    throw LookupError('"' + path() + "\" has no component " + typeid(T).name());
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls `visit` with this object and all below it, parent before child.
  template <class Visit>
  void walk(Visit&& visit) {
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->walk(visit);
  }

 private:
  friend class Scene;
  Node(Scene& scene, Node* parent, std::string name);

  Component& attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> detach();
  void refreshShown();

  Scene& scene_;
  Node* parent_;
  std::string name_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_ = true;
  bool shown_;
  bool kept_ = false;
};

}  // namespace waterlab
