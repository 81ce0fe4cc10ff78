/*
 * Runs routines in segments, each from one wait to the next. A run keeps a stack of nested
 * routines, and the top one executes until it waits for a phase and a frame. Ending a run only
 * sets a flag, so a routine may stop its own owner; sweep frees the run later.
 */
#include "engine/core/scheduler.h"

#include "engine/core/scene.h"

namespace waterlab {
namespace {

// At least one frame, so a wait of zero seconds ends in the next frame and not in this one.
std::int64_t framesOf(float seconds) {
  constexpr float kRoundingSlack = 0.001f;  // 0.1 s is six frames, not seven.
  return std::max<std::int64_t>(1, std::int64_t(std::ceil(seconds * kFramesPerSecond - kRoundingSlack)));
}

}  // namespace

void Scheduler::start(const Component& owner, Routine routine, const void* tag) {
  Run& run = *runs_.emplace_back(std::make_unique<Run>(Run{&owner, tag}));
  run.stack.push_back(std::move(routine));
  // Keeps a resume that happens during the first segment from entering this run again. The first
  // wait sets the real frame.
  run.dueFrame = std::numeric_limits<std::int64_t>::max();
  advance(run);
  // An owner that is not shown still gets its first segment, but no more.
  if (!owner.node().shown()) run.ended = true;
}

void Scheduler::resume(Wait::Until phase) {
  // A segment may start further runs and so move the vector's storage, hence the index. The count
  // is taken first, so the new runs wait for a later call.
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
    Run& run = *runs_[i];
    if (!run.ended && run.phase == phase && run.dueFrame <= scene_.frame()) advance(run);
  }
}

void Scheduler::advance(Run& run) {
  if (!scene_.guarded([&] { runSegment(run); })) run.ended = true;
}

void Scheduler::runSegment(Run& run) {
  while (!run.stack.empty()) {
    Routine::Handle handle = run.stack.back().handle_;
    handle.resume();
    Routine::promise_type& promise = handle.promise();
    if (promise.failure) std::rethrow_exception(promise.failure);
    if (handle.done()) {
      // The loop goes on with the routine that waited for this one, in the same frame.
      run.stack.pop_back();
    } else if (promise.inner) {
      // Taken out of the promise, so that the outer routine does not seem to ask for it again when
      // it goes on.
      run.stack.push_back(Routine(std::exchange(promise.inner, nullptr)));
    } else {
      run.phase = promise.wait.until;
      run.dueFrame = scene_.frame() + framesOf(promise.wait.seconds);
      return;
    }
  }
  run.ended = true;
}

void Scheduler::stop(const Component& owner) {
  for (auto& run : runs_) run->ended |= run->owner == &owner;
}

bool Scheduler::running(const Component& owner, const void* tag) const {
  return std::any_of(runs_.begin(), runs_.end(),
                     [&](auto& run) { return !run->ended && run->owner == &owner && run->tag == tag; });
}

bool Scheduler::idle() const {
  return std::all_of(runs_.begin(), runs_.end(), [](auto& run) { return run->ended; });
}

void Scheduler::sweep() {
  std::erase_if(runs_, [](auto& run) { return run->ended; });
}

}  // namespace waterlab
