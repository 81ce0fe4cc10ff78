#include "scenes/alkalinity/stoppers.h"
#include "scenes/labware/bottles.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/flows.h"

namespace waterlab::scenes::total_alkalinity {
namespace {

const Reagent kPhenolphthaleinReagent{"酚酞\n指示剂"};
const Reagent kMethylRedReagent{"甲基红\n指示剂", rgb(0xd8322a), kAmberGlass};
constexpr Vec3 kInBottle{0, kDropperBottleHeight, 0};
constexpr Bounds kBottleBox{{-0.42f, 0, -0.42f}, {0.42f, 1.4f, 0.42f}};

// The rules compare a bottle's position to a hundred-thousandth, so it has no parent to add rounding.
Node& bottleAt(const Bench& bench, const std::string& name, Vec3 at, const Reagent& reagent) {
  Node& bottle = bench.top.scene().add(name, bench.top.toWorld(at), bench.top.rotation());
  clickable(dropperBottle(bottle, {name + "_BQ"}, reagent), kBottleBox);
  return bottle;
}

Node& heldDropper(Node& parent, const Spot& spot, Color liquid) {
  Node& held = dropper(parent, spot).hide();
  handAt(held, {"Hand"}, 0.07f);
  pourInto(held, {.color = liquid});
  return held;
}

void overFlask(const Bench& bench, const std::string& name, Color liquid) {
  const Vec3 above = kUp * (kFlaskHeight - kFlaskPivot + kDropperLength + 0.12f);
  Node& held = heldDropper(bench.top.child("GKP"), {name, above}, liquid);
  Node& drops =
      drip(held, "Drops",
           {.sources = {held.child("Tip")}, .downTo = 0.1f - above.y, .color = liquid, .radius = 0.04f});
  whenShown(held, 1.5f)
      .hide(drops)
      .from(above + Vec3{0.6f, 0.3f, -0.4f})
      .goHome()
      .by(0.3f)
      .show(drops)
      .alongside(held.child("Teat"))
      .relax()
      .by(0.3f)
      .squeeze();
}

void phenolphthalein(const Bench& bench) {
  Node& bottle = bottleAt(bench, "JTDG", kPhenolphthalein, kPhenolphthaleinReagent);
  bottle.add<BoxCollider>(Bounds{{-0.3f, 0, -0.3f}, {0.3f, 1, 0.3f}});
  bench.controller.JTDG = "酚酞指示剂";
  Node& handle = bottle.addChild("JTDG1").addChild("JT");
  dropper(switchable(handle), {"Dropper", kInBottle});
  startsOff<BoxCollider>(clickable(handle, {{-0.45f, 0, -0.45f}, {0.45f, 1.7f, 0.45f}}));
  pointerHand(bottle, "SHou_TS_FTZSJ_JTDG", kUp * 1.5f);
  pointerHand(bench.pointers, "SHou_TS_FTZSJ", kPhenolphthalein + kUp * 1.5f);
  overFlask(bench, "JTDG_Shou3", kWater);
}

void methylRed(const Bench& bench, Node& inHand) {
  Node& bottle = bottleAt(bench, "jj", kMethylRed, kMethylRedReagent);
  bench.controller.JJ = "甲基红指示剂";
  const Stopper stopper{kDropperBottleHeight, {0.6f, 0, -0.1f}, 0.75f, kAmberGlass};
  stopper.inBottle(bottle, "AgNo3_n");
  stopper.onDesk(bottle, "Line332");
  stopper.beingRemoved(bottle.addChild("SNYS_jj").hide(), "Hand", 1.5f);
  for (const char* name : {"SHou_TS_FTZSJ_Zjj", "SHou_TS_FTZSJ_jj"}) pointerHand(bottle, name, kUp * 1.2f);
  Node& drawn = bottle.addChild("AgNo3_n2").hide();  // Shown once the dropper has been dipped.
  drawnWhile(inHand.child("Liquid"), [&drawn] { return drawn.active(); });
  // No hint names the click that dips the dropper.
  Node& pointer = pointerHand(bottle, "DipHere", kUp * 1.05f);
  whileShown(bottle, [&pointer, &inHand, &drawn] { pointer.setActive(inHand.shown() && !drawn.active()); });

  Node& dipped = heldDropper(bottle, {"JTDG_Shou3", kInBottle}, kMethylRedReagent.color);
  whenShown(dipped, 1.5f)
      .from(kInBottle + kUp * 0.9f)
      .goHome()
      .by(0.4f)
      .filling(dipped.child("Liquid"), 0, 0)
      .until(1.1f)
      .filling(dipped.child("Liquid"))
      .lift(0.9f)
      .alongside(dipped.child("Teat"))
      .squeeze()
      .by(0.4f)
      .relax()
      .by(1.1f);
  overFlask(bench, "JTDG_Shou2", kMethylRedReagent.color);
}

// The methyl red's dropper stands in a beaker. The rules use up three objects of one name, in this order: the
// first is only hidden, the second is the dropper that is taken, and the third holds the one that is put
// back.
void dropperInBeaker(const Bench& bench) {
  Node& place = bench.top.addChild("DropperBeaker", kDropperBeaker);
  beaker(place, {"Beaker"}).local.scale = Vec3{0.75f};
  const Place inBeaker = Place(-0.12f, 0.03f, 0).leaning(-20).withIts("Tip");
  place.addChild("JT_JTDG1");
  Node& clean = place.addChild("JT_JTDG23").addChild("JT_JTDG1");
  put(dropper(switchable(clean), {"Dropper"}), inBeaker);
  startsOff<BoxCollider>(clickable(clean, {{-0.4f, 0, -0.4f}, {0.5f, 1.7f, 0.4f}}));
  put(dropper(place.addChild("JT_JTDG1"), {"JT_JTDG1"}), inBeaker).hide();
  pointerHand(bench.pointers, "SHou_TS_JTDG", kDropperBeaker + Vec3{0.3f, 1.3f, 0});
}

}  // namespace

void indicatorStation(const Bench& bench) {
  // Held above the row of bottles, one of which is clicked next.
  Node& hand = carried(bench.camera, "JTDG_Shou", {2.4f, 0.75f, 5});
  armOn(hand, 0, 0.07f);
  pourInto(dropper(hand, {"JTDG1 (1)"}));
  Node& second = dropper(hand, {"JT_JTDG1 (1)"}).hide();
  pourInto(second, {.color = kMethylRedReagent.color});
  phenolphthalein(bench);
  methylRed(bench, second);
  dropperInBeaker(bench);
}

}  // namespace waterlab::scenes::total_alkalinity
