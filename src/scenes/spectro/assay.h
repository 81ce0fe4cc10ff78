#pragma once

#include "scenes/labware/bottles.h"
#include "spectro/bench/experiment.h"

namespace waterlab::scenes::photometry {

// The chemistry of one of the three experiments: what stands on its bench and in its panels.
struct Assay {
  const spectro::Experiment& rules;
  std::string title;
  std::string element;                        // As which the result is given.
  std::array<Reagent, 3> reagents;            // By Solution, as labelled,
  std::array<std::string, 3> shortNames;      // and as the tables call them.
  int standardStrength;                       // µg/mL.
  std::array<int, spectro::kTubes> standard;  // µL for each tube.
  int firstCurveTube;                         // Of the six on the curve.
  float massStep, absorbanceStep;             // Between the lines of the chart.
  std::string principle, equations, remark;

  // µL of a solution that a tube, numbered from 1, is to get.
  int volume(spectro::Solution solution, int tube) const;
};

const Assay& ammoniaAssay();
const Assay& nitriteAssay();
const Assay& phosphateAssay();

}  // namespace waterlab::scenes::photometry
