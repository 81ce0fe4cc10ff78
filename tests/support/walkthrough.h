#pragma once

#include "support/student.h"

namespace waterlab::testing {

// How a student gets through one experiment by reading its hints.
struct Walkthrough {
  std::string hintLabel;  // Its path.

  // Does what `hint` says. It is asked again if the hint has not changed after `patience` seconds, so it has
  // to cope with having been done, or half done, before.
  std::function<void(Student&, const std::string& hint)> follow;
  std::function<bool(const Scene&, const std::string& hint)> finished;
  float patience = 16;

  // Lookups that fail in a correct run: the logged message, and why it is harmless.
  std::map<std::string, std::string> expectedFailedLookups;
};

using Action = std::function<void(Student&)>;

// Clicks the targets one after the other.
template <class... Targets>
Action clicks(Targets... targets) {
  return [=](Student& student) { (student.click(targets), ...); };
}
inline void justWait(Student& /*student*/) {}

// A `follow` for experiments in which the hint alone says what to do. An unknown hint is Stuck.
std::function<void(Student&, const std::string&)> byHint(std::map<std::string_view, Action> actions);

// Define one at namespace scope to give a scene its walkthrough. `make` is called for each run.
struct WalkthroughOf {
  WalkthroughOf(const std::string& scene, std::function<Walkthrough()> make);
};

std::optional<Walkthrough> walkthroughOf(const std::string& scene);
std::vector<std::string> scenesWithWalkthrough();

}  // namespace waterlab::testing
