#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace waterlab {

class Component;
class Scene;

// Owns the running routines of a scene and resumes them, oldest first.
class Scheduler {
 public:
  explicit Scheduler(Scene& scene) : scene_(scene) {}

  // Runs `routine` up to its first wait. `tag` is any address by which to ask for it later.
  void start(const Component& owner, Routine routine, const void* tag);
  void resume(Wait::Until phase);

  // The routines of `owner` are not resumed again; one that is executing finishes its segment.
  void stop(const Component& owner);
  bool running(const Component& owner, const void* tag) const;
  bool idle() const;

  // Frees ended routines. Must not be called from inside one.
  void sweep();

 private:
  struct Run {
    const Component* owner;
    const void* tag;
    std::vector<Routine> stack;
    Wait::Until phase = Wait::Until::Time;
    std::int64_t dueFrame = 0;
    bool ended = false;
  };

  void advance(Run& run);
  void runSegment(Run& run);

  Scene& scene_;
  std::vector<std::unique_ptr<Run>> runs_;
};

}  // namespace waterlab
