#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/core/node.h"

namespace waterlab {

// One thing that happens in a lane of a clip.
struct ClipStep {
  // Where the step takes the object, in its parent's space. Asked when the step begins.
  std::function<Pose(const Pose& from)> goal;
  // Bends the way there; `progress` runs from 0 to 1.
  std::function<Pose(const Pose& onTheWay, float progress)> detour;
  // Anything else that changes with the step's progress. An instant step calls it once, with 1 when it is
  // passed forwards and with 0 when it is passed backwards.
  std::function<void(float progress)> effect;
  // Steps without a time share the span up to the next step that has one, or to the end of the clip.
  std::optional<float> endsAt;
  bool instant = false;
};

// The steps of one object, one after the other. A lane starts from wherever the object then is.
class Lane {
 public:
  explicit Lane(Node& node) : node_(node) {}

  Node& node() const { return *node_; }
  std::vector<ClipStep> steps;

 private:
  friend class Clip;
  struct Progress {
    float start = 0, end = 0;
    float done = -1;  // Below 0 until the step is reached.
    std::optional<std::pair<Pose, Pose>> way;
  };

  void schedule(float length);
  void sample(float time);
  void apply(std::size_t index, float done);

  Ref<Node> node_;
  std::vector<Progress> progress_;
};

// A motion of fixed length, made of lanes that run side by side.
class Clip {
 public:
  Clip(std::string name, float length) : name(std::move(name)), length(length) {}

  std::string name;
  float length;
  bool loops = false;

  Lane& addLane(Node& node) { return lanes_.emplace_back(node); }

  // Forgets the last run. A clip that is to run backwards keeps it, to retrace the same way.
  void rewind();
  void sample(float time);

 private:
  std::deque<Lane> lanes_;
};

}  // namespace waterlab
