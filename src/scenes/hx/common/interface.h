#pragma once

#include "engine/core/scene.h"
#include "scenes/widgets/hint_box.h"
#include "titration_hx/common/experiment_menu.h"

namespace waterlab::scenes {

// "Canvas" with the hint box, showing the intro, and the menu's keeper.
struct TitrationInterface {
  Node& canvas;
  Node& acknowledge;
  hx::shiYan& keeper;
};

TitrationInterface titrationInterface(Scene& scene);

struct TitrationMenuActions {
  std::function<void()> content, principle, data, parallelDetermination, reset;
};

// Call it after the panels are made. Returns the data item.
Node& titrationMenu(const TitrationInterface& interface, const TitrationMenuActions& actions);

}  // namespace waterlab::scenes
