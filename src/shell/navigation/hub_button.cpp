/*
 * Looks up a menu button's object name in a fixed table to find the scene that a press loads and
 * the picture that hovering shows.
 */
#include "shell/navigation/hub_button.h"

#include "engine/application.h"

namespace waterlab::shell {
namespace {

struct Destination {
  std::string_view button, scene, picture;
};

// The numbers in a row need not agree: HX1_Button loads HX0 and shows cheng1.
constexpr Destination kDestinations[] = {
    {"HX1_Button", "HX0", "Image/cheng1"},  {"HX2_Button", "HX1", "Image/cheng2"},
    {"HX3_Button", "HX33", "Image/cheng3"}, {"HX4_Button", "4", "Image/cheng4"},
    {"HX5_Button", "5", "Image/cheng5"},    {"HX6_Button", "6", "Image/cheng6"},
};

const Destination* destinationOf(std::string_view button) {
  for (const Destination& destination : kDestinations)
    if (destination.button == button) return &destination;
  // A name without a row gives null, which the callers take as nothing to do.
  return nullptr;
}

}  // namespace

void HX_QH::onPointerDown() {
  if (const Destination* destination = destinationOf(name())) app().loadScene(destination->scene);
}

void HX_QH::showPicture(bool shown) {
  if (const Destination* destination = destinationOf(name()))
    canvas_Wexo->child(destination->picture).setActive(shown);
}

void zhu::jianduCD() { app().loadScene("JT3"); }

}  // namespace waterlab::shell
