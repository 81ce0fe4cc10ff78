/*
 * Arranges six groups of glassware on the bench and returns their root nodes in the order of the
 * experiments, so that the menu can pair them by index. The first three groups are built piece by
 * piece; the last three are one tube series in three colours. Pieces are placed relative to their
 * group's node, so a group can be moved as a whole.
 */
#include "scenes/menus/still_lifes.h"

#include "scenes/labware/bottles.h"
#include "scenes/labware/burettes.h"
#include "scenes/labware/comparison_tubes.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/stove.h"

namespace waterlab::scenes {
namespace {

// The liquid has the same height in all these flasks, so they differ just in place and colour.
void flaskOf(Node& parent, Vec3 at, Color color) {
  pourInto(conicalFlask(parent, {"Flask", at}), {.color = color, .height = 0.42f});
}

Node& alkalinity(Node& bench, Vec3 at) {
  Node& set = bench.addChild("Alkalinity", at);
  standBase(set, {"Base"});
  standRod(set, {"Rod"});
  buretteClamp(set, {"Clamp"});
  // The burette's height comes from the clamp's constant and the flask's from the base's tile, so
  // both follow if the stand changes.
  pourInto(acidBurette(set, {"Burette", kUp * kClampedTipHeight}));
  flaskOf(set, kUp * kTileTop, rgb(0xf0509c, 0.9f));
  dropper(dropperBottle(set, {"Indicator", {-1.25f, 0, -0.2f}}, {"酚酞"}),
          {"Dropper", kUp * kDropperBottleHeight});
  return set;
}

Node& dissolvedOxygen(Node& bench, Vec3 at) {
  Node& set = bench.addChild("DissolvedOxygen", at);
  stopperedBottle(set, {"Sample", {-0.9f, 0, 0.3f}}, {"溶氧瓶", rgb(0xc98a2b, 0.95f)});
  flaskOf(set, {0.1f, 0, -0.1f}, rgb(0xe8d66a, 0.9f));
  flaskOf(set, {1.05f, 0, 0.2f}, rgb(0x23379c));
  return set;
}

Node& permanganate(Node& bench, Vec3 at) {
  Node& set = bench.addChild("Permanganate", at);
  // The ring is hidden on a new stove; showing it makes the plate look switched on under the
  // flask.
  stove(set, {"Stove", {0.5f, 0, 0}}).child("Glow").show();
  // Same x as the stove and raised by kStoveTop, so the flask rests on the plate.
  flaskOf(set, {0.5f, kStoveTop, 0}, rgb(0x8f1f8a));
  stopperedBottle(set, {"Reagent", {-0.95f, 0, -0.1f}}, {"高锰酸钾\n标准溶液", rgb(0x6a1268), kAmberGlass});
  return set;
}

// A standard series, from the blank to the deepest colour.
Node& series(Node& bench, Vec3 at, Color deepest) {
  Node& set = tubeRack(bench, {"Series", at});
  // Scaling the rack's node also scales the tubes, which are its children and stand at places
  // given in the rack's own space.
  set.local.scale = Vec3{0.7f};
  // Tube 1 gets the deepest colour at an opacity of 0.1, tube 6 the full colour, and tube 3 lies
  // (3 - 1) / 5 = 0.4 of the way between. The tubes are filled to the same mark, so the series
  // shows in colour alone.
  for (int number = 1; number <= 6; ++number)
    pourInto(
        comparisonTube(set, {"Tube", rackPlace(number)}, number),
        {.color = blend(Color{Vec3(deepest), 0.1f}, deepest, float(number - 1) / 5), .height = kTubeMark});
  return set;
}

}  // namespace

// The first three sets stand in front, at z around 1.5, and the series behind at z -2.7, spaced 4
// apart. Changing the order here would give the menu's entries the wrong pictures.
std::array<Node*, 6> stillLifes(Node& bench) {
  return {&alkalinity(bench, {2.4f, 0, 1.5f}),
          &dissolvedOxygen(bench, {-1.7f, 0, 1.6f}),
          &permanganate(bench, {5.7f, 0, 1.5f}),
          &series(bench, {-4.4f, 0, -2.7f}, rgb(0xe0a81c)),
          &series(bench, {-0.4f, 0, -2.7f}, rgb(0xe8478f)),
          &series(bench, {3.6f, 0, -2.7f}, rgb(0x2f62d0))};
}

}  // namespace waterlab::scenes
