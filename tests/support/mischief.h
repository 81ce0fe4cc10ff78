#pragma once

#include "support/rehearsal.h"

namespace waterlab::testing {

// Makes the student press `count` things that nobody asked for, at moments drawn from `seed` within the next
// `frames`. About a third of them repeat the last click. `report` is told of each.
void addStrays(Rehearsal& rehearsal, int count, std::int64_t frames, std::uint32_t seed,
               std::function<void(const std::string&)> report = {});

// Sends random pointer, touch, wheel and key events, starting over in the first scene now and then.
void fuzz(Rehearsal& rehearsal, int events, std::uint32_t seed);

}  // namespace waterlab::testing
