#pragma once

#include "support/walkthrough.h"

// What a student does at the bench that is seen in the first person, where the view slides along the desk.
namespace waterlab::testing {

// Holds the key at the lower left or right until `target` is well in view.
void slideTo(Student& student, std::string_view target);
void reachFor(Student& student, std::string_view target);  // Slides to it and clicks it.

// A free point of the desk, about `offset` screen heights to the right of the middle.
Vec2 deskPoint(Student& student, float offset);

}  // namespace waterlab::testing
