#pragma once

#include "scenes/hx/common/pipetting.h"
#include "scenes/labware/bottles.h"
#include "scenes/labware/pipettes.h"

// Dosing a reagent with a graduated pipette, and washing that. Hands and bulbs are in pipetting.h.
namespace waterlab::scenes {

// A stopper in a reagent bottle; `parent` has its origin at the bottle's foot. Switched on, its animator lays
// it upside down at `onBench`; it goes back while the bool `closesOn` is set.
Node& liftableStopper(Node& parent, const std::string& name, const std::string& closesOn = "yes",
                      Color glass = kClearGlass, Vec3 onBench = {-0.3f, 0, -0.75f});

// A hidden graduated pipette that stands in `bottle`. It has no hand, bulb, liquid or animator yet.
Node& pipetteIn(Node& parent, const std::string& name, Node& bottle,
                PipetteScale scale = PipetteScale::Millilitres);

// A hidden, empty liquid in a pipette that reaches the top of the scale at the offset `fullAt`.
Node& dose(Node& pipette, const std::string& name, Color color, float emptyAt = 0, float fullAt = -1);

// Adds to `motion`: out of the bottle `from` and over `to`, ending with the tip in its neck.
Motion carryPipette(Motion motion, Node& from, Node& to);

// The displays at the sink; all start hidden.

// For Controller::washGraduatedPipette: "XLG_F_QshuiXiXLG", which comes from `original` and is filled by
// "Gao_LiuShui_QshuiXiXLG", and whose animator has it ready to run out as "daoshui1" after 1 s.
Node& graduatedPipetteUnderTap(const TitrationBench& bench, const std::string& name, Node& original);

// For Controller::pourOffGraduatedPipette: a rinse portion comes from `original` and runs out as "daoshui1".
Node& graduatedPipettePouredOff(const TitrationBench& bench, const std::string& name, Node& original,
                                Color reagent);

// "XiXLG": a rinse from the wash bottle every 3.5 s. The models are under its child "Rinse".
Node& graduatedPipetteRinse(const TitrationBench& bench, Node& benchWashBottle);

}  // namespace waterlab::scenes
