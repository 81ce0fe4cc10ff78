#pragma once

#include "scenes/labware/parts.h"

namespace waterlab::scenes {

struct Reagent {
  std::string label;  // Lines of up to five characters, divided by '\n'.
  Color color = kWater;
  Color glass = kClearGlass;
};

inline constexpr float kReagentBottleHeight = 1.55f;
inline constexpr float kDropperBottleHeight = 0.95f;

// Narrow-mouthed and open; its child "Liquid" holds the reagent.
Node& reagentBottle(Node& parent, const Spot& spot, const Reagent& reagent);

// Its origin is at the rim of the bottle that it closes. Turned over, it rests with that kStopperHead high.
Node& groundStopper(Node& parent, const Spot& spot, Color glass = kClearGlass);
inline constexpr float kStopperHead = 0.2f;

// A reagent bottle with its stopper, "Stopper", in it.
Node& stopperedBottle(Node& parent, const Spot& spot, const Reagent& reagent);

// For dissolved oxygen; open and empty. A `groundStopper` closes it without air when it is filled as usual.
Node& oxygenBottle(Node& parent, const Spot& spot);
inline constexpr float kOxygenBottleHeight = 1.3f;

// Small and open, for a dropper.
Node& dropperBottle(Node& parent, const Spot& spot, const Reagent& reagent);

// Its origin is at its collar, which rests on a dropper bottle's rim. The rubber teat is the child `teat`,
// and is left out if that name is empty.
Node& dropper(Node& parent, const Spot& spot, const std::string& teat = "Teat");
Node& dropperTeat(Node& dropper, const std::string& name);
inline constexpr float kDropperLength = 0.8f;  // Below the collar.

// A plastic squeeze bottle of pure water. Its nozzle, "Tip", points to -x.
Node& washBottle(Node& parent, const Spot& spot);

// Sticks a paper label on the front of a round vessel. `size` is measured along the surface.
void stickLabel(Node& vessel, const std::string& text, float radius, float middleHeight, Vec2 size);

}  // namespace waterlab::scenes
