/*
 * Small services for the things on the bench: delayed hints, the timing of held presses, and
 * access to colliders and animators.
 */
#include "spectro/bench/bench.h"

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"

namespace waterlab::spectro {

std::optional<Solution> solutionOf(Step step) {
  if (step == Step::Standard) return kStandard;
  if (step == Step::SecondReagent) return kSecondReagent;
  if (step == Step::ThirdReagent) return kThirdReagent;
  // The other steps pipette nothing, so callers must test the result before using it as an index.
  return std::nullopt;
}

void Bench::TiShi(float delay, std::string hint) {
  // The callback owns the text, since it is written only after the wait.
  callLater(delay, [this, hint = std::move(hint)] { TiShi(hint); });
}

void HoldRepeat::beginHold(const Scene& scene) {
  isDown = true;
  lastIsDownTime = scene.frame();
}

bool HoldRepeat::stepDue(const Scene& scene) {
  if (!isDown || float(scene.frame() - lastIsDownTime) / kFramesPerSecond <= delay) return false;
  // Counting starts anew here, so steps keep coming at the same pace during a hold.
  lastIsDownTime = scene.frame();
  return true;
}

void Arrow::update() {
  if (!stepDue(scene())) return;
  if (Zuo) raise();
  if (You) lower();
}

void setClickable(const Node& object, bool clickable) { object.get<Collider>().setEnabled(clickable); }

bool isClickable(const Node& object) { return object.get<Collider>().enabled(); }

void play(const Node& object, std::string_view clip) { object.get<Animator>().play(clip); }

void runState(const Node& object, std::string_view state, float speed) {
  auto& animator = object.get<Animator>();
  // Switched on first, because the caps and the tip box leave their animator off after a turn.
  animator.setEnabled(true);
  animator.speed = speed;
  animator.play(state);
}

}  // namespace waterlab::spectro
