#pragma once

#include <map>

#include "engine/animation/clip.h"

namespace waterlab {

struct Transition {
  std::string from;  // Empty: from any other state.
  std::string to;
  std::string flag;  // The bool parameter that must equal `value`; empty: none.
  bool value = true;
  bool waitsForEnd = false;
};

// Plays named clips, by request or as the states of a machine driven by bools. Every call succeeds and
// persists while the animator is hidden or disabled. Disabled, it keeps its pose; after its object was hidden
// it begins again with the default state. A clip that has ended writes nothing more.
class Animator : public Component {
 public:
  std::string defaultState;  // Empty: nothing plays until asked for.
  std::vector<Transition> transitions;

  // Below 0 a clip runs backwards; started at its beginning, it then starts from its end.
  float speed = 1;

  Clip& addClip(std::string name, float length) { return clips_.emplace_back(std::move(name), length); }

  // `normalizedTime` outside 0..1 means the beginning. An unknown state is a LookupError.
  void play(std::string_view state, float normalizedTime = 0);
  void setBool(const std::string& name, bool value) { bools_[name] = value; }
  bool getBool(const std::string& name) const;

  std::string_view state() const { return current_ ? std::string_view(current_->name) : ""; }
  bool playing() const { return current_ && !ended_; }
  bool moving() const { return live() && playing() && speed != 0 && !current_->loops; }
  float normalizedTime() const { return current_ && current_->length > 0 ? time_ / current_->length : 1; }

 protected:
  void onHide() override { restarts_ = true; }
  void animate() override;

 private:
  const Transition* dueTransition() const;

  std::deque<Clip> clips_;
  std::map<std::string, bool> bools_;
  Clip* current_ = nullptr;
  float time_ = 0;
  bool restarts_ = true;
  bool fresh_ = false;  // The current clip has not been sampled yet.
  bool ended_ = false;
};

}  // namespace waterlab
