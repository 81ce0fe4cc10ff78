/*
 * Turns a list of steps into times and applies them to a node as the clip's time moves either way.
 * schedule() gives each step its start and end, sample() compares the time with what was done
 * before, and apply() writes the pose and calls the effect. The progress kept between samples
 * makes a step act only on change and lets a clip run back the way it came.
 */
#include "engine/animation/clip.h"

namespace waterlab {

// In a clip of length 3 with steps A, B ending at 2, and C, A gets 0 to 1, B 1 to 2 and C 2 to 3.
// Instant steps take no share. Assigning fresh progress also forgets the old ways, so goals are
// asked again.
void Lane::schedule(float length) {
  progress_.assign(steps.size(), {});
  float time = 0;
  for (std::size_t first = 0; first < steps.size();) {
    std::size_t last = first;
    while (last + 1 < steps.size() && !steps[last].endsAt) ++last;
    const auto lasting = std::count_if(&steps[first], &steps[last] + 1, [](auto& s) { return !s.instant; });
    const float end = std::max(time, std::min(length, steps[last].endsAt.value_or(length)));
    const float share = lasting > 0 ? (end - time) / float(lasting) : 0;
    for (; first <= last; ++first) {
      progress_[first].start = time;
      time = std::min(end, steps[first].instant ? time : time + share);
      if (end - time < 1e-4f) time = end;
      progress_[first].end = time;
    }
  }
}

void Lane::sample(float time) {
  // Backwards first, the latest step first; then forwards. Only steps whose progress changes write anything.
  const auto doneAt = [&](const Progress& p) {
    // An instant step has equal start and end, so one of the first two cases catches it and
    // nothing is divided by 0.
    return time < p.start ? -1 : time >= p.end ? 1 : (time - p.start) / (p.end - p.start);
  };
  for (std::size_t i = steps.size(); i-- > 0;)
    if (doneAt(progress_[i]) < progress_[i].done) apply(i, doneAt(progress_[i]));
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (doneAt(progress_[i]) > progress_[i].done) apply(i, doneAt(progress_[i]));
}

void Lane::apply(std::size_t index, float done) {
  const ClipStep& step = steps[index];
  Progress& progress = progress_[index];
  progress.done = done;
  // The record keeps -1 for a step not reached, while the effect gets 0.
  done = clamp01(done);
  if (node_ && (step.goal || step.detour)) {
    Pose& pose = node_->local;
    // Fixed on first use and kept until schedule(), so the way does not shift while the node
    // moves.
    if (!progress.way) progress.way = {pose, step.goal ? step.goal(pose) : pose};
    pose = blend(progress.way->first, progress.way->second, ease(done));
    if (step.detour && done < 1) pose = step.detour(pose, done);
  }
  if (step.effect) step.effect(done);
}

void Clip::rewind() {
  for (Lane& lane : lanes_) lane.schedule(length);
}

void Clip::sample(float time) {
  for (Lane& lane : lanes_) {
    // Covers a clip that was never rewound, such as one first run backwards, and steps added
    // since.
    if (lane.progress_.size() != lane.steps.size()) lane.schedule(length);
    lane.sample(time);
  }
}

}  // namespace waterlab
