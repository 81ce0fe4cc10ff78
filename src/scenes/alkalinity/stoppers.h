#pragma once

#include "scenes/alkalinity/bench.h"

namespace waterlab::scenes::total_alkalinity {

// A bottle's ground stopper, of which the rules show one model for each state. All are placed from the
// bottle's base.
struct Stopper {
  float rimHeight;
  Vec3 restsAt;  // Upside down on the desk.
  float scale = 1;
  Color glass = kClearGlass;

  Node& inBottle(Node& parent, const std::string& name) const;
  Node& onDesk(Node& parent, const std::string& name) const;
  // The hand `hand` takes hold after `reach` seconds; the rules then show "Line33", which it lays down by 3
  // s.
  void beingRemoved(Node& display, const std::string& hand, float reach) const;
  void beingReplaced(Node& display, float seconds) const;
};

}  // namespace waterlab::scenes::total_alkalinity
