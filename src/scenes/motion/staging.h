#pragma once

#include <initializer_list>

#include "engine/core/node.h"

// The logic shows one model of a piece in place of another. These keep that from being seen. They change only
// how things look, never what is active or can be hit.
namespace waterlab::scenes {

// While `model` is shown, `original` is not drawn: the piece is never in two places.
Node& standsIn(Node& model, Node& original);

// While `owner` is shown, so is the purely decorative `companion`, which may be anywhere in the scene.
Node& accompanies(Node& companion, Node& owner);

void onShown(Node& object, std::function<void()> action);
void onHidden(Node& object, std::function<void()> action);
// After the animation of every frame in which the object is shown.
void whileShown(Node& object, std::function<void()> action);

// Liquids that replace one another in one vessel: each, when shown, changes from the colour that was last
// seen to its own over `seconds`.
void blendColors(std::initializer_list<Ref<Node>> liquids, float seconds = 1.5f);

// On each of those liquids: the colour that it changes to.
struct OwnColor : Component {
  explicit OwnColor(Color color) : color(color) {}
  Color color;
};

}  // namespace waterlab::scenes
