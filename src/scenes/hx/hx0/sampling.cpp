#include "scenes/hx/common/pipetting.h"
#include "scenes/hx/common/sink_displays.h"
#include "scenes/hx/hx0/stations.h"
#include "scenes/labware/bottles.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/flows.h"
#include "scenes/labware/pipettes.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes::hx0 {
namespace {

// The stopper comes out for the first portion and goes back when the second has been delivered.
void stopper(Node& bottle, Node& firstPipette, Node& secondPipette) {
  Node& stopper = bottle.child("Stopper");
  const Place onBench = Place(-0.75f, kStopperHead, -0.3f).leaning(180);
  clip(stopper, "Out", 0.6f).lift(0.35f).by(0.2f).carryTo(onBench, 0.5f);
  clip(stopper, "In", 0.8f)
      .carryTo(Place(0, kReagentBottleHeight + 0.35f, 0).upright(), 0.5f)
      .by(0.55f)
      .goHome();
  onShown(firstPipette, [&stopper] { stopper.get<Animator>().play("Out"); });
  onHidden(secondPipette, [&stopper] { stopper.get<Animator>().play("In"); });
}

void twoPortions(const TitrationBench& bench, Node& rack, Node& bottle, Node& flask) {
  Node& rinse = pipetteWithBulb(bench.desk, "HYG_RYP_Zhuan3", "XSQ_HYG_RYP_Zhuan3");
  Node& sample = pipetteWithBulb(bench.desk, "HYG_RYP_Zhuan2", "XSQ_HYG_RYP_Zhuan2");
  // Their views take in the sink, where each goes next.
  for (Node* pipette : {&rinse, &sample}) framed(*pipette, {-2.4f, 0.3f, 0});
  const Place overBottle = Place(bottle.child("Mouth")).above(0.15f).upright().withIts("Tip");
  const Place overFlask = Place(flask.child("Mouth")).above(0.4f).upright().withIts("Tip");
  whenShown(rinse, 1.1f)
      .from(rack.child("HYG_RYP"))
      .carryTo(overBottle, 0.3f)
      .by(0.7f)
      .moveTo(dippedInto(bottle));
  whenShown(sample, 0.5f).from(overBottle).moveTo(dippedInto(bottle));
  stopper(bottle, rinse, sample);

  // The flask's animator is switched on 1.5 s before the liquid runs, which is the time to bring the pipette.
  // A delivery switches it on again for a single frame; the pause keeps that frame from moving anything.
  Motion receive = whenSwitchedOn(flask, "Receive", 1.45f);
  for (Node* pipette : {&rinse, &sample}) {
    receive.alongside(*pipette).until(0.1f).moveTo(overBottle).moveTo(overFlask).moveTo(inNeckOf(flask));
    Node& running = stream(bench.desk, "Delivered",
                           {.sources = {pipette->child("Tip")}, .downTo = 0.05f, .radius = 0.018f});
    whenSwitchedOn(*pipette, "Deliver", 3)
        .show(running)
        .until(1.65f)
        .hide(running)
        .moveTo(overFlask)
        .by(2.1f)
        .shift({0, 0, 0.8f})
        .lower(1.2f);
    onHidden(*pipette, [&running] { running.hide(); });
  }
  clip(rinse, "BackToBottle", 0.5f).when("yes").carryTo(overBottle);

  // The routines close a bottle through this animator; here the stopper follows the pipette instead.
  idleAnimator(bench.desk.addChild("RYP_Zhuan").addChild("RYP_Zhuan_G"));
}

}  // namespace

void samplingStation(const TitrationBench& bench) {
  Node& water =
      clickable(washBottle(bench.root, {"JiShui", kWashBottle}), {{-0.5f, 0, -0.45f}, {0.5f, 2, 0.45f}});
  Node& rack = rackedPipette(bench, kRack);
  Node& bottle = clickable(stopperedBottle(bench.root, {"GKP_SY", kSampleBottle}, {"水样"}));
  Node& flask = clickable(conicalFlask(bench.root, {"GKP", kFlask}));
  pourInto(flask, {.name = "对象001", .emptyAt = 0.5f, .fullAt = 0, .fill = 0}).hide();

  flaskWashing(bench, flask, water);
  pipetteWashing(bench, rack, water);
  twoPortions(bench, rack, bottle, flask);

  // The same flask once it holds the sample.
  catchDrops(pourInto(clickable(conicalFlask(bench.desk, {"GKP_ZM_1", kFlask})).hide()));
}

}  // namespace waterlab::scenes::hx0
