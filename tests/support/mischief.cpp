/*
 * Disturbs a rehearsal in two ways: addStrays slips extra clicks into the student's idle moments
 * while the hints are being followed, and fuzz sends random input with only short stretches of
 * orderly play. Both draw on a generator started from the caller's seed, so that a run can be
 * repeated with the same choices.
 */
#include "support/mischief.h"

#include <set>

#include "engine/physics/raycast.h"

namespace waterlab::testing {

using Kind = InputEvent::Kind;

void addStrays(Rehearsal& rehearsal, int count, std::int64_t frames, std::uint32_t seed,
               std::function<void(const std::string&)> report) {
  std::mt19937 random(seed);
  // A multiset, so that two strays drawn for the same frame both take place, one per idle call.
  std::multiset<std::int64_t> moments;
  for (int i = 0; i < count; ++i)
    moments.insert(rehearsal.app.scene().frame() + std::int64_t(random() % frames));

  // The closure owns its generator and moments, which outlast addStrays and change from call to
  // call.
  rehearsal.student.whileIdle = [&rehearsal, random, moments, report]() mutable {
    Student& student = rehearsal.student;
    Scene& scene = rehearsal.app.scene();
    if (moments.empty() || scene.frame() < *moments.begin()) return;
    std::optional<Vec2> point = random() % 3 == 0 ? student.spot(student.lastTarget()) : std::nullopt;
    if (!point || rehearsal.app.pointer().uiAt(*point)) {
      const std::vector<Vec2> choices = student.everythingInReach();
      // The moment is not yet removed, so this stray stays due and is tried again at the next idle
      // call.
      if (choices.empty()) return;
      point = choices[random() % choices.size()];
    }
    moments.erase(moments.begin());
    if (report)
      report("stray on \"" + pick(scene, *point).node->path() + "\" at hint " +
             std::to_string(rehearsal.hints.size()) + " \"" + rehearsal.hint() + '"');
    student.clickAt(*point);
  };
}

void fuzz(Rehearsal& rehearsal, int events, std::uint32_t seed) {
  constexpr Kind kKinds[] = {Kind::MouseMove, Kind::MouseDown, Kind::MouseUp, Kind::Wheel,
                             Kind::TouchDown, Kind::TouchMove, Kind::TouchUp, Kind::TouchUp,
                             Kind::KeyDown,   Kind::KeyUp,     Kind::Text,    Kind::FocusLost};
  constexpr const char* kTexts[] = {"12.40", "水样",   "\xff\xe4",
                                    "\n\t",  "０。５", "a very long entry, and then some more of it"};
  Application& app = rehearsal.app;
  const std::string firstScene = app.sceneName();
  std::mt19937 random(seed);
  const auto chance = [&](unsigned oneIn) { return random() % oneIn == 0; };
  // Runs from -0.05 to 1.049, so some points fall just outside the screen.
  const auto fraction = [&] { return float(random() % 1100) / 1000 - 0.05f; };

  for (int sent = 0; sent < events; ++sent) {
    const Vec2 point = Vec2{fraction(), fraction()} * app.screenSize();
    if (chance(4)) {
      rehearsal.student.clickAt(point);
    } else {
      // Members of a braced list are evaluated left to right, which keeps the draws in a fixed
      // order for a given seed.
      rehearsal.student.send({.kind = kKinds[random() % std::size(kKinds)],
                              .position = point,
                              .button = chance(3) ? MouseButton::Secondary : MouseButton::Primary,
                              .finger = int(random() % 3),
                              .notches = 8 * fraction() - 4,
                              .key = chance(2) ? Key(random() % 13) : keyOf(char('0' + random() % 43)),
                              .text = kTexts[random() % std::size(kTexts)]});
      rehearsal.student.frame();
    }
    if (app.sceneName() != firstScene && chance(100)) app.openScene(firstScene);

    // Chance alone never gets far into an experiment, so now and then the student follows a few hints.
    if (app.sceneName() != firstScene || !chance(1500)) continue;
    rehearsal.student.send({Kind::FocusLost});
    // The goal is fixed once, 0 to 11 hints ahead. Getting stuck is no failure after random input;
    // the first scene is just opened anew.
    try {
      rehearsal.playUntil(
          [&, goal = rehearsal.hints.size() + random() % 12] { return rehearsal.hints.size() >= goal; });
    } catch (const Stuck&) {
      app.openScene(firstScene);
    }
  }
}

}  // namespace waterlab::testing
