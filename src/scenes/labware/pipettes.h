#pragma once

#include "scenes/labware/parts.h"

namespace waterlab::scenes {

// Pipettes have their origin in the middle, where a camera should look.
inline constexpr float kPipetteTip = -1.9f;
inline constexpr float kPipetteTop = 1.5f;
inline constexpr float kPipetteMark = 0.85f;

// With a belly and one ring mark.
Node& transferPipette(Node& parent, const Spot& spot, const std::string& volume = "50mL");
void markVolume(Node& transferPipette, const std::string& volume);  // In place of the one that it bears.

// Straight, with a scale that is numbered in millilitres, or in tenths on a pipette of 0.5 mL.
enum class PipetteScale { Millilitres, Tenths };
Node& graduatedPipette(Node& parent, const Spot& spot, PipetteScale scale = PipetteScale::Millilitres);

// A rubber suction bulb, its nozzle pointing down at its origin. The child "Rubber" is what gets squeezed.
Node& suctionBulb(Node& parent, const Spot& spot);

// Holds pipettes upright in open notches at x = -0.4, 0 and 0.4, with their origin at kRackedHeight.
Node& pipetteRack(Node& parent, const Spot& spot);
inline constexpr float kRackedHeight = 0.1f - kPipetteTip;

}  // namespace waterlab::scenes
