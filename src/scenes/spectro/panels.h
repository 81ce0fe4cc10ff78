#pragma once

#include "scenes/spectro/assay.h"
#include "spectro/bench/panels.h"

namespace waterlab::scenes::photometry {

// Makes the content, principle and data panels, and tells `ui` of them and of the curve.
void panels(Node& canvas, const Assay& assay, spectro::UI& ui);

}  // namespace waterlab::scenes::photometry
