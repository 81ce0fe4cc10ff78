#pragma once

#include <istream>

#include "support/rehearsal.h"

namespace waterlab::testing {

// Carries out one command per line; throws at the first that fails.
void runConsole(Rehearsal& rehearsal, std::istream& commands);

}  // namespace waterlab::testing
