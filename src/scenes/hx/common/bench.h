#pragma once

#include "engine/core/scene.h"
#include "scenes/labware/room.h"

namespace waterlab::scenes {

// What the three titration scenes start from. The sink is at the left end of the bench and is worked at from
// the right, at a heading of -90; keep things behind z = 0.5 to leave that view clear.
struct TitrationBench {
  Node& root;    // The scene's.
  Node& camera;  // "Main Camera", with its orbit camera.
  Node& desk;    // "ZM", with the view point "ZM_V3".
  Node& sink;    // "SC", with "SC_V3". Its space is the sink's own (labware/sink.h).
  Node& taps;    // "ShuiGuanTaoCan", in the same space: "shuiNo_Gao", "shuiNo_Di" and the basin "ShuiCao".
};

// `right` is where the bench ends.
TitrationBench titrationBench(Scene& scene, float right = BenchPlan().right);

// When a preset aims at `target`, the camera looks at a point `offset` away from its origin. Without this it
// looks a little above anything that stands on the bench, and straight at everything else.
Node& framed(Node& target, Vec3 offset);

// The high tap's running water; starts hidden.
Node& highTapWater(const TitrationBench& bench, Node& parent, const std::string& name);

// The stand of a burette under the root "DDG": the base "DDG_GKP", the rod "DDJ" and the clamp "JiaZi_DDG",
// whose animator opens it when switched on and keeps it closed while "yes" is set.
Node& titrationStand(const TitrationBench& bench, Vec3 at);

}  // namespace waterlab::scenes
