/*
 * Plays a scene to a chosen point by following its walkthrough hint by hint. After each frame of
 * the student, readHint notes a changed label, and playUntil takes a growing list of hints as its
 * sign of progress. A scene without a walkthrough can still be opened and used, but not played.
 */
#include "support/rehearsal.h"

#include "engine/ui/text.h"

namespace waterlab::testing {
namespace {

SceneCatalogue withFixture(const Scene::Builder& fixture) {
  SceneCatalogue catalogue = scenes::catalogue();
  catalogue["Fixture"] = fixture;
  return catalogue;
}

}  // namespace

Rehearsal::Rehearsal(const std::string& scene, const Setup& setup)
    : Rehearsal(scene, scenes::catalogue(), setup) {}

Rehearsal::Rehearsal(const Scene::Builder& fixture, const Setup& setup)
    : Rehearsal("Fixture", withFixture(fixture), setup) {}

Rehearsal::Rehearsal(const std::string& scene, SceneCatalogue catalogue, const Setup& setup)
    : host(setup.seed),
      app(host, std::move(catalogue), setup.screen),
      student(app, setup.device),
      walkthrough_(walkthroughOf(scene)) {
  app.openScene(scene);
  // Set before the first frame, so that this frame already records the opening hint.
  student.afterFrame = [this] {
    readHint();
    if (afterFrame) afterFrame();
  };
  student.frame();
}

bool Rehearsal::shown(std::string_view path) {
  const Node* node = app.scene().tryFind(path);
  return node && node->shown();
}

void Rehearsal::follow(const std::string& scene) {
  walkthrough_ = walkthroughOf(scene);
  student.frame();
}

void Rehearsal::readHint() {
  const Node* label = walkthrough_ ? app.scene().tryFind(walkthrough_->hintLabel) : nullptr;
  // Only the latest hint is compared, so a text that returns after another counts again: A, B, A
  // makes three entries.
  if (!label || (!hints.empty() && hints.back() == label->get<Text>().text)) return;
  hints.push_back(label->get<Text>().text);
  if (onHint) onHint();
}

bool Rehearsal::finished() { return walkthrough_ && walkthrough_->finished(app.scene(), hint()); }

// A new hint resets the count of tries, and the sixth try in a row without one throws. A Stuck
// from the walkthrough does not end the play at once: the hint may still change during the wait,
// and its message is kept for the final error.
void Rehearsal::playUntil(const std::function<bool()>& reached) {
  constexpr int kMostTries = 6;
  constexpr std::size_t kMostHints = 3000;
  if (!walkthrough_) throw Stuck("this scene has no walkthrough");
  for (int tries = 1; !reached(); ++tries) {
    const std::size_t before = hints.size();
    std::string trouble = before > kMostHints ? "the hints go round in a circle"
                          : finished()        ? "the experiment is over"
                                              : "";
    if (!trouble.empty()) throw Stuck(trouble);
    try {
      walkthrough_->follow(student, hint());
      trouble = "nothing happens";
    } catch (const Stuck& stuck) {
      trouble = stuck.what();
    }
    if (student.waitUntil([&] { return hints.size() > before || reached(); }, walkthrough_->patience))
      tries = 0;
    else if (tries == kMostTries)
      throw Stuck(trouble + ", at hint " + std::to_string(before) + " \"" + hint() + '"');
  }
}

void Rehearsal::playTo(std::string_view hint) {
  playUntil([&] { return this->hint() == hint; });
}

void Rehearsal::playToEnd() {
  playUntil([this] { return finished(); });
}

std::vector<std::string> Rehearsal::surprises() const {
  std::vector<std::string> surprises = host.failedLookups;
  // Without a walkthrough no failure is expected, so all of them are returned.
  if (walkthrough_)
    std::erase_if(surprises, [&](const std::string& line) {
      return walkthrough_->expectedFailedLookups.contains(line);
    });
  return surprises;
}

}  // namespace waterlab::testing
