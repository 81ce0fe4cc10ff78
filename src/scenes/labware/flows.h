#pragma once

#include "scenes/labware/parts.h"

// Liquid and vapour on the move. All of it animates by itself while it is shown.
namespace waterlab::scenes {

struct Outflow {
  std::vector<Ref<Node>> sources;  // It leaves the first of these that is shown,
  float downTo = 0;                // and falls straight down to this height in the parent's space.
  Color color = kWater;
  float radius = 0.03f;
};

// Both start hidden.
Node& stream(Node& parent, const std::string& name, const Outflow& outflow);
Node& drip(Node& parent, const std::string& name, const Outflow& outflow);

// A single drop with a FallingBody; starts hidden.
Node& fallingDrop(Node& parent, const Spot& spot, Color color = kWater);

// Rising through `height` from a disc of `radius`.
Node& bubbles(Node& parent, const Spot& spot, float radius, float height);
Node& steam(Node& parent, const Spot& spot);

}  // namespace waterlab::scenes
