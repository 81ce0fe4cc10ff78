/*
 * Keeps the tree of objects, their local poses and whether each is shown. A parent owns its
 * children and a node owns its components, while the scene holds plain pointers to those
 * components in order of attachment. World poses are not stored but worked out by walking up
 * through the parents. A change of visibility runs down from the changed node, telling its
 * components before its children.
 */
#include "engine/core/node.h"

#include <glm/matrix.hpp>

#include "engine/core/scene.h"

namespace waterlab {

Node::Node(Scene& scene, Node* parent, std::string name)
    : scene_(scene), parent_(parent), name_(std::move(name)), shown_(!parent || parent->shown_) {}

Node& Node::addChild(std::string name, Vec3 position, Quat rotation) {
  Node& child = *children_.emplace_back(new Node(scene_, this, std::move(name)));
  child.local = {position, rotation};
  return child;
}

Node* Node::tryChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (auto& child : children_) {
    // A dead end does not stop the search: if two children are named A and only the second has a
    // B, "A/B" is still found.
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    if (Node* found = child->tryChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Node& Node::child(std::string_view path) const {
  if (Node* found = tryChild(path)) return *found;
  throw LookupError('"' + this->path() + "\" has no child \"" + std::string(path) + '"');
}

std::unique_ptr<Node> Node::detach() {
  auto& siblings = parent_->children_;
  const auto place = std::find_if(siblings.begin(), siblings.end(), [&](auto& n) { return n.get() == this; });
  // Takes ownership before erasing, since erasing a filled slot would destroy this node. The
  // caller must have checked that there is a parent.
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::setParent(Node& parent) {
  // isWithin also counts the node itself, so this refuses both self-parenting and a cycle through
  // a descendant.
  if (!alive() || parent.isWithin(*this)) throw LookupError('"' + path() + "\" cannot take that parent");
  // Read while the old parent is still attached. Scale is not compensated, so a scaled parent
  // changes the object's world size.
  const Pose world{position(), rotation()};
  std::unique_ptr<Node> self = detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  setPosition(world.position);
  setRotation(world.rotation);
  refreshShown();
}

void Node::moveToFront() {
  Node* parent = parent_;
  if (!parent) return;
  std::unique_ptr<Node> self = detach();
  parent->children_.push_back(std::move(self));
  parent_ = parent;
}

bool Node::isWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

// The nameless root is left out, so C below the top object A gives "A/C".
std::string Node::path() const { return parent_ && parent_->parent_ ? parent_->path() + '/' + name_ : name_; }

void Node::setActive(bool active) {
  // A destroyed object can no longer be switched on.
  active_ = active && alive();
  refreshShown();
}

void Node::refreshShown() {
  const bool shown = active_ && (!parent_ || parent_->shown_);
  if (shown == shown_) return;
  // Must be set before the children are refreshed, since they read it from their parent. An
  // unchanged value returned above, so an already hidden subtree gets no second round of events.
  shown_ = shown;
  // By index: a handler may add components and children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (!shown && !scene_.building()) {
      component.stopRoutines();
      // Comes before the onDisable that refresh may send.
      component.onHide();
    }
    component.refresh();
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshShown();
}

void Node::destroy() { scene_.doomedNodes_.emplace_back(this); }

void Node::keepAcrossLoads() {
  kept_ = true;
  // Climbs to the object just below the root, whose mark is the one Scene::replace checks.
  if (parent_ && parent_->parent_) parent_->keepAcrossLoads();
}

Mat4 Node::worldMatrix() const { return parent_ ? parent_->worldMatrix() * local.matrix() : local.matrix(); }

Vec3 Node::position() const {
  Vec3 point = local.position;
  for (const Node* above = parent_; above; above = above->parent_)
    point = above->local.position + above->local.rotation * (above->local.scale * point);
  return point;
}

Quat Node::rotation() const { return parent_ ? parent_->rotation() * local.rotation : local.rotation; }

Vec3 Node::toLocal(Vec3 point) const {
  if (parent_) point = parent_->toLocal(point);
  // Undoes the pose in reverse order, so no scale component may be 0. With position 1, scale 2 and
  // no rotation, 5 becomes (5 - 1) / 2 = 2.
  return glm::conjugate(local.rotation) * (point - local.position) / local.scale;
}

void Node::setPosition(Vec3 position) { local.position = parent_ ? parent_->toLocal(position) : position; }

void Node::setRotation(Quat rotation) {
  local.rotation = parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation;
}

void Node::rotate(float degrees, Vec3 ownAxis) {
  // Multiplying on the right turns about the object's own axis; rotateInWorld multiplies on the
  // left for a world axis.
  local.rotation = glm::normalize(local.rotation * turn(degrees, ownAxis));
}

void Node::rotateInWorld(float degrees, Vec3 axis) {
  setRotation(glm::normalize(turn(degrees, axis) * rotation()));
}

Component& Node::attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  // refresh reaches the scene through node_, so this has to come first.
  added.node_ = this;
  scene_.components_.push_back(&added);
  added.refresh();
  return added;
}

}  // namespace waterlab
