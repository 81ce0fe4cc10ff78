/*
 * Puts bubbles in a flask and steam at its neck under one hidden node, so that showing or hiding
 * that node switches both.
 */
#include "scenes/hx/common/heating.h"

#include "scenes/labware/flasks.h"
#include "scenes/labware/flows.h"

namespace waterlab::scenes {

Node& boiling(Node& flask, float depth) {
  Node& boiling = flask.addChild("Boiling").hide();
  bubbles(boiling, {"Bubbles", kUp * 0.05f}, 0.3f, depth - 0.03f);
  steam(boiling, {"Steam", kUp * (kFlaskHeight - 0.1f)});
  return boiling;
}

}  // namespace waterlab::scenes
