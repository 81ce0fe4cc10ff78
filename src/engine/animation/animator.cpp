/*
 * Advances the current clip by one frame and decides which clip that is. animate() first carries
 * out a restart left by hiding, then takes at most one due transition, and only then moves the
 * time and samples the clip. play() is the single way into a state, for callers and transitions
 * alike.
 */
#include "engine/animation/animator.h"

namespace waterlab {

void Animator::play(std::string_view state, float normalizedTime) {
  const auto clip = std::find_if(clips_.begin(), clips_.end(), [&](Clip& c) { return c.name == state; });
  if (clip == clips_.end())
    throw LookupError('"' + node().path() + "\" has no clip \"" + std::string(state) + '"');
  current_ = &*clip;
  time_ = normalizedTime > 0 && normalizedTime <= 1 ? normalizedTime * clip->length : 0;
  fresh_ = true;
  // An explicit play() also cancels the restart that hiding asked for, so the default state does
  // not replace it.
  ended_ = restarts_ = false;
}

bool Animator::getBool(const std::string& name) const {
  const auto entry = bools_.find(name);
  return entry != bools_.end() && entry->second;
}

const Transition* Animator::dueTransition() const {
  for (const Transition& transition : transitions) {
    // A transition from any state must not lead to the current one, or it would restart that clip
    // in every frame.
    const bool leavesHere = transition.from.empty() ? transition.to != state() : transition.from == state();
    if (leavesHere && (!transition.waitsForEnd || ended_) &&
        (transition.flag.empty() || getBool(transition.flag) == transition.value))
      return &transition;
  }
  return nullptr;
}

void Animator::animate() {
  if (std::exchange(restarts_, false)) {
    current_ = nullptr;
    if (!defaultState.empty()) play(defaultState);
  }
  if (const Transition* transition = dueTransition()) play(transition->to);
  if (!playing()) return;

  Clip& clip = *current_;
  if (std::exchange(fresh_, false)) {
    // Only a forward start forgets the last run; backwards, the clip needs it to retrace its way.
    if (speed >= 0) clip.rewind();
    if (speed < 0 && time_ == 0) time_ = clip.length;
  }
  time_ += speed * kFrameTime;
  const bool over = speed < 0 ? time_ <= 1e-4f : time_ >= clip.length - 1e-4f;
  if (over) time_ = speed < 0 ? 0 : clip.length;
  // Set before sampling, because an effect in the clip may call play(), whose own reset must
  // stand.
  ended_ = over && !clip.loops;
  clip.sample(time_);
  // An effect may have switched clips during sample(); then time_ belongs to the new one and is
  // left alone.
  if (over && clip.loops && current_ == &clip) {
    time_ = 0;
    fresh_ = true;
  }
}

}  // namespace waterlab
