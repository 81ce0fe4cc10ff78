#include "scenes/hx/common/sink_displays.h"
#include "scenes/hx/hx33/stations.h"
#include "scenes/labware/pipettes.h"
#include "scenes/labware/sink.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes::hx33 {
namespace {

// "HYG_Xi3": the pipette is rolled and drained with what it has drawn.
Node& rinseWithOwnContents(const TitrationBench& bench) {
  constexpr float kFill = 0.6f;
  const HeldTube held(transferPipette(bench.sink, {"HYG_Xi3"}).hide());
  runsOut(held.tube, held.water, kSinkFloor);
  standsIn(held.tube, bench.sink.child("daoshui1"));  // That is the tap wash's water.
  whenShown(held.tube, 4.2f)
      .from(Place(0.5f, 2.6f, -2.5f).upright())
      .moveTo(held.level())
      .filling(held.water, kFill, kFill)
      .by(0.7f)
      .roll(2)
      .by(1.6f)
      .moveTo(held.draining())
      .by(2)
      .until(3.6f)
      .draining(held.water, kFill);
  onShown(bench.desk.child("HYG_GMSJ"), [held] { held.water.get<MeshRenderer>().material.color = kPurple; });
  return held.tube;
}

// "HYG_DGL" waits at the sink after a tap wash, and goes back to the rack once it has been rinsed.
Node& usedTransferPipette(const TitrationBench& bench, std::initializer_list<Ref<Node>> rinses) {
  const Vec3 inRack = kUp * kRackedHeight;
  Node& pipette = clickable(transferPipette(bench.root.child("lab2/jiazione"), {"HYG_DGL", inRack}));
  fromSinkToRack(clip(heldAtSink(pipette, bench), "ToRack", 1.4f).when("rinsed"), bench, inRack);
  auto& animator = pipette.get<Animator>();
  onShown(bench.sink.child("HYG_Xi2"), [&pipette, &animator, atSink = pipette.local] {
    pipette.local = atSink;
    handOn(pipette).show();
    animator.setBool("rinsed", false);
  });
  for (const Ref<Node>& rinse : rinses) onShown(*rinse, [&animator] { animator.setBool("rinsed", true); });
  return pipette;
}

// The experiment uses a 50 mL and a 10 mL pipette, and the logic one set of models for both. They change
// their marks while the camera is elsewhere.
void twoVolumes(const TitrationBench& bench, const std::vector<Ref<Node>>& models) {
  const auto takes = [&](const char* volume) {
    return [models, volume] {
      for (const Ref<Node>& pipette : models) markVolume(*pipette, volume);
    };
  };
  onShown(bench.desk.child("HYG_JiShui_ie22"), takes("10mL"));
  onShown(bench.desk.child("GKP_ZM_4"), takes("50mL"));
  onShown(bench.sink.child("QshuiXiXLG4"), takes("10mL"));
}

void graduatedPipetteWashes(const TitrationBench& bench, Node& rinse) {
  Node& racked = bench.desk.child("XLG_F");
  graduatedPipetteUnderTap(bench, "QshuiXiXLG", racked);

  // After the alkali the logic shows the racked pipette early; it is in the hand until it is put back.
  Node& second = graduatedPipetteUnderTap(bench, "QshuiXiXLG2", bench.root.child("QXHN_F/XLG_QXHN_F"));
  onShown(standsIn(second, racked),
          [&racked, place = waitingAtSink(bench)] { handOn(put(racked, place)).show(); });
  standsIn(rinse, racked);

  Node& third = graduatedPipetteUnderTap(bench, "QshuiXiXLG3", bench.desk.child("XLG_LiuSuan33_ZM"));
  drainStream(bench.sink, "daoshui666", {third.child("XLG_F_QshuiXiXLG")});

  // The last wash runs the tap by another name.
  graduatedPipetteUnderTap(bench, "QshuiXiXLG4", bench.root.child("QXHN_F/XLG_QXHN_F222"))
      .child("Gao_LiuShui_QshuiXiXLG")
      .hide();
  heldAtSink(graduatedPipette(bench.desk, {"XLG_QXHN_F_ZM"}), bench);
}

}  // namespace

void washingBetweenUses(const TitrationBench& bench) {
  // "XiXLG" shows the kind of pipette that was last under the tap.
  Node& washBottle = bench.root.child("JiShui");
  Node& display = graduatedPipetteRinse(bench, washBottle);
  Node& graduated = display.child("Rinse");
  Node& transfer = display.addChild("TransferRinse");
  pureWaterRinse(transfer, transferPipette(transfer, {"Pipette"}), display.child("Start"), washBottle, 3.5f);
  graduatedPipetteWashes(bench, graduated);
  for (const std::string wash : {"HYG_Xi2", "QshuiXiXLG", "QshuiXiXLG2", "QshuiXiXLG3", "QshuiXiXLG4"}) {
    onShown(bench.sink.child(wash), [&graduated, &transfer, isTransfer = wash == "HYG_Xi2"] {
      graduated.setActive(!isTransfer);
      transfer.setActive(isTransfer);
    });
  }

  // The blank's rinse has 3.5 s of the 5 that the others have.
  Node& longRinse = bench.sink.child("HYGShuiPingXi_F");
  onShown(bench.desk.child("HYG_RYP_Zhuan6"),
          [&longRinse] { longRinse.child("WhenShown").get<Animator>().speed = 5 / 3.5f; });

  twoVolumes(bench, {usedTransferPipette(bench, {transfer, longRinse}), rinseWithOwnContents(bench),
                     bench.sink.child("HYG_Xi2"), transfer.child("Pipette")});
}

}  // namespace waterlab::scenes::hx33
