/*
 * Hooks into a rehearsal and saves pictures as it plays: one before the first action after new
 * hints, others at intervals while something moves. Both hooks keep this object's address, so it
 * must stay in place while the rehearsal runs.
 */
#include "rehearse/photographer.h"

#include <filesystem>

#include "engine/animation/animator.h"

namespace waterlab::testing {

Photographer::Photographer(Rehearsal& rehearsal, std::string folder)
    : rehearsal_(rehearsal), folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
  rehearsal.afterFrame = [this] { afterFrame(); };
  rehearsal.student.beforeAction = [this] {
    framesInMotion_ = 0;
    if (std::exchange(hintsShot_, rehearsal_.hints.size()) != rehearsal_.hints.size()) shoot("hint");
  };
}

void Photographer::afterFrame() {
  constexpr int kFirstShot = 48, kBetweenShots = 80;
  Scene& scene = rehearsal_.app.scene();
  const std::vector<Animator*> animators = scene.all<Animator>();
  const bool moving =
      !scene.routines().idle() || rehearsal_.app.input().primary().held ||
      std::any_of(animators.begin(), animators.end(), [](Animator* a) { return a->moving(); });
  framesInMotion_ = moving ? framesInMotion_ + 1 : 0;
  // In a long motion the pictures thin out.
  const int interval = framesInMotion_ < 4 * kBetweenShots ? kBetweenShots : 3 * kBetweenShots;
  // Pictures fall on frames 48, 128, 208 and 288 of a motion, then on 528 and every 240 after. A
  // still frame or a new action restarts the count.
  if (framesInMotion_ % interval == kFirstShot) shoot("motion");
}

void Photographer::shoot(const std::string& kind) {
  // 7 becomes 1007 and then "007", so the names sort in the order taken.
  const std::string number = std::to_string(1000 + ++count_).substr(1);
  offscreen_.photograph(rehearsal_.app)
      .save(folder_ + '/' + number + '-' + kind + std::to_string(rehearsal_.hints.size()) + ".png");
}

}  // namespace waterlab::testing
