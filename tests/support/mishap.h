#pragma once

#include <gmock/gmock.h>

#include "support/rehearsal.h"

// For the unit tests only: cases of something that a student does out of turn, after which the experiment
// must still reach its end with the hints of a correct run.
namespace waterlab::testing {

struct Mishap {
  const char* name;
  std::string_view at;        // The hint at which it happens.
  std::vector<Action> steps;  // What the student does there, one after the other.

  friend void PrintTo(const Mishap& mishap, std::ostream* out) { *out << mishap.name; }
};

// Clicks `first`, and `second` after `pause` seconds without looking for it again; both must be in view.
inline Action inQuickSuccession(const char* first, const char* second, float pause = 0) {
  return [=](Student& student) {
    student.lookFor(second);
    student.click(first);
    student.wait(pause);
    const auto point = student.spot(second);
    ASSERT_TRUE(point) << "the click on " << second << " must be possible";
    student.clickAt(*point);
  };
}

// Clicks `target` so many times, `pause` seconds apart, without stopping to look for it again.
inline Action repeats(const char* target, int times, float pause) {
  return [=](Student& student) {
    student.click(target);
    for (int i = 1; i < times; ++i) {
      student.wait(pause);
      const auto point = student.spot(target);
      ASSERT_TRUE(point) << "the next click on " << target << " must be possible";
      student.clickAt(*point);
    }
  };
}

inline Action after(float seconds) {
  return [=](Student& student) { student.wait(seconds); };
}

// Plays `scene` to the mishap, lets it happen and plays on to the end. Returns the laboratory for further
// checks.
inline std::unique_ptr<Rehearsal> expectRecoveryFrom(const std::string& scene, const Mishap& mishap) {
  Rehearsal correct(scene);
  correct.playToEnd();
  auto lab = std::make_unique<Rehearsal>(scene);
  lab->playTo(mishap.at);
  for (const Action& step : mishap.steps) step(lab->student);
  lab->playToEnd();
  EXPECT_TRUE(lab->hints == correct.hints)
      << lab->hints.size() << " hints were shown, not " << correct.hints.size();
  EXPECT_THAT(lab->surprises(), ::testing::IsEmpty());
  return lab;
}

}  // namespace waterlab::testing
