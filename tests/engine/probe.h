/*
 * Turns a component's callbacks into text in a list that several components can share, so that a
 * test can compare the order of events across objects.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/fixture.h"

namespace waterlab::testing {

using Events = std::vector<std::string>;

// Writes down the events that it gets, each after its own label.
class Probe : public Component {
 public:
  explicit Probe(Events& events, std::string label = "") : events_(events), label_(std::move(label)) {}

  std::function<void()> everyUpdate;

  void onMouseEnter() override { note("enter"); }
  void onMouseExit() override { note("exit"); }
  void onMouseDown() override { note("down"); }
  void onMouseUp() override { note("up"); }
  void onCollision(Node& other) override { note("hit " + other.name()); }

 protected:
  // A subclass that overrides this without calling it loses everyUpdate.
  void update() override {
    if (everyUpdate) everyUpdate();
  }
  void note(const std::string& event) { events_.push_back(label_ + event); }

 private:
  // Belongs to the test and must outlive the component.
  Events& events_;
  std::string label_;
};

}  // namespace waterlab::testing
