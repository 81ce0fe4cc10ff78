#pragma once

#include <array>

#include "engine/text/print.h"
#include "scenes/labware/parts.h"

namespace waterlab::scenes {

// A single-beam instrument, 4 wide and 3 deep: the sample chamber on the left, the console on the right.
struct Spectrophotometer {
  Node& body;
  Node& chamber;  // An empty node in the middle of the chamber's floor.
  Node& lid;      // Opens by turning about x.
  Node& lever;    // Pulls out along -z.
  Node& screen;   // On the sloping console, as are the lamps and keys.
  TextMesh& display;
  std::array<Ref<Node>, 4> lamps;  // Hidden: absorbance, transmittance, concentration, slope.
  Node &functionKey, &fullScaleKey, &zeroKey;
  Node& knob;  // On top. Its child "Dial" turns about y.
  TextMesh& wavelength;
};

Spectrophotometer spectrophotometer(Node& parent, const Spot& spot);

// An arrow that lies beside the knob, on the left for a `side` of -1 and on the right for 1.
Node& knobArrow(Node& body, const std::string& name, float side, const std::string& caption);

}  // namespace waterlab::scenes
