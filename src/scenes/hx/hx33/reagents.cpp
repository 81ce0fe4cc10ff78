/*
 * Sets out the alkali and the permanganate, each with its bottle, its stopper and the pipettes
 * that draw from it. One step of the work may be spread over several models, and a model's
 * movement starts when it is shown or when its animator is switched on. Models are found by name
 * as children of the desk, the root or a station. The flasks "GKP_ZM_1" and "ZXP" are looked up
 * here, not built, so the stations that make them must run first.
 */
#include "scenes/hx/hx33/stations.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/pipettes.h"
#include "scenes/motion/staging.h"
#include "titration_hx/common/shown_once.h"

namespace waterlab::scenes::hx33 {
namespace {

// The rack is labelled for two pipettes, so this one stands off its middle, at x = -1.8 - 0.4 =
// -2.2.
constexpr Vec3 kInGraduatedRack = kGraduatedRack + Vec3{-0.4f, kRackedHeight, 0};
constexpr Vec3 kInTransferRack = kTransferRack + kUp * kRackedHeight;

// After its rinse the pipette is held up and wiped with lens paper, and then goes into the bottle.
void wipedPipette(const TitrationBench& bench, Node& bottle) {
  Node& pipette = heldAtSink(graduatedPipette(bench.desk, {"XLG_F_QXHN_F_JiShui"}), bench);
  Node& paper = pipette.addChild("LensPaper", kUp * -0.2f);
  drawSolid(paper, Shape()
                       .paint(matt(0xffffff))
                       .lathe({{0.16f, -0.3f}, {0.07f, -0.1f}, {0.07f, 0.15f}, {0.18f, 0.36f}}, 7)
                       .mesh());
  // The grip's 0.07 matches the narrowest part of the profile, from -0.1 to 0.15, so the two have
  // to change together.
  addGrip(paper, 0, 0.07f);
  handOn(paper, Side::Left);
  whenShown(pipette, 0.8f).carryTo(kAlkali + Vec3{-0.6f, 2.9f, -1.6f}, 0.8f);
  // The paper is a child of the pipette, so its stroke of 1.3 down and back follows the glass even
  // while the pipette is carried.
  whenShown(paper, 1.4f).looping().fromHome().lower(1.3f).by(1).goHome();
  // The child "WhenShown" drives the arrival set up above. It is hidden before the pipette sets
  // off, so that the arrival does not hold the pipette while "Dip" moves it.
  whenSwitchedOn(pipette, "Dip", 1)
      .hide(paper)
      .then([&pipette] { pipette.child("WhenShown").hide(); })
      .carryTo(overMouth(bottle), 0.3f)
      .by(0.65f)
      .moveTo(dippedInto(bottle));
}

// A graduated pipette in the alkali, with its liquid "XSQ_KI_YM2" under "XLG_KI".
Node& alkaliPipette(Node& station, const std::string& name, float emptyAt, float fullAt) {
  Node& pipette = pipetteIn(station, name, station.child("QXHN"));
  Node& liquid = dose(pipette, "XSQ_KI_YM2", kWater, emptyAt, fullAt);
  liquid.add<hx::XSQ_YM>();
  // From here on the liquid has to be looked up under "XLG_KI", not on the pipette itself.
  liquid.setParent(pipette.addChild("XLG_KI"));
  runsOut(pipette, liquid);
  return pipette;
}

void alkaliForSample(const TitrationBench& bench, Node& station) {
  Node& pipette = alkaliPipette(station, "XLG_QXHN_F", 0.3f, -1);
  pipetteHand(pipette.addChild("XLG_LiuSuanp"), "Shou_Guan_ST_LiuSuan");
  bulbOn(pipette, "XSQ_QXHN_F", 0.2f, 1.5f);
  // It is out of the way at once, since the stopper goes back at the same click.
  Node& flask = bench.desk.child("GKP_ZM_1");
  // The lift ends at 0.35 and the crossing at 1.5; the pipette then waits until 2, and lowering it
  // into the neck takes the rest of the 3.
  whenSwitchedOn(pipette, "Deliver", 3)
      .moveTo(overMouth(station.child("QXHN")))
      .by(0.35f)
      .carryTo(overMouth(flask), 0.5f)
      .by(1.5f)
      .until(2)
      .moveTo(inNeckOf(flask));
}

void alkaliForBlank(const TitrationBench& bench, Node& station) {
  Node& bottle = station.child("QXHN");
  // This model and the next use the same slot as "XLG_F", which stands there from the start, so
  // both begin hidden.
  clickable(graduatedPipette(bench.desk, {"XLG_F_Hui", kInGraduatedRack})).hide();
  fromRackInto(
      whenShown(graduatedPipette(bench.desk, {"XLG_F_QYHN22", kInGraduatedRack}).hide(), 1.9f).take(),
      bottle);

  // The bulb is taken off while the level component is still drawing, and the delivery has offsets of its
  // own.
  Node& pipette = alkaliPipette(station, "XLG_QXHN_F222", 0, -0.6f);
  // The bool named here must be the one that this stopper closes on: "yes" for the alkali, "no"
  // for the permanganate.
  onHidden(pipette, setsStopper(station.child("QXHN_G"), "yes", true));
  Node& parts = pipette.child("XLG_KI");
  pipetteHand(parts, "Shou_Guan_ST_KI");
  // At speed 10 a movement of 1 s is over in 0.1 s.
  startsOff<Animator>(cappingHand(parts, "SZ_TaiQi")).hide().get<Animator>().speed = 10;
  bulbOn(pipette, "XSQ_QXHN_F222", 1, 1);
  // A reference, because the change has to reach the material that is drawn. The draw runs from 0
  // when empty to -0.6 when full; once the pipette has been carried over, the same liquid is
  // measured from 0.92 to -0.1.
  LevelScale& scale = parts.child("XSQ_KI_YM2").get<MeshRenderer>().material.level;
  carryPipette(whenSwitchedOn(pipette, "Deliver", 1.8f), bottle, bench.root.child("ZXP")).then([&scale] {
    scale.emptyOffset = 0.92f;
    scale.fullOffset = -0.1f;
  });
}

// A 10 mL pipette in the right hand, with its liquid "YYG_GMSJ_TM" and the holder of its hands.
Node& permanganatePipette(Node& parent, const std::string& name, Node& bottle, float fill) {
  Node& pipette =
      framed(put(transferPipette(parent, {name}, "10mL"), dippedInto(bottle)), {-0.5f, -0.7f, 2}).hide();
  // `fill` is 0 for the model that draws and 1 for those that deliver. The two offsets lie 1.05
  // apart, the span that the drawing pipette keeps for its later draws.
  pourInto(pipette,
           {.name = "YYG_GMSJ_TM", .color = kPurple, .emptyAt = 0.5f, .fullAt = -0.55f, .fill = fill});
  // Callers look this holder up to attach the hands, so it has to exist before they do.
  pipette.addChild("XLG_LiuSuanp");
  return pipette;
}

// One model serves all four draws.
void drawingPipette(const TitrationBench& bench, Node& bottle) {
  Node& pipette = permanganatePipette(bench.desk, "HYG_GMSJ", bottle, 0);
  // The bottle is opened when this model is shown and closed when a delivering one is hidden, so
  // one draw and its delivery share a single opening.
  onShown(pipette, setsStopper(bottle.child("LiuSuan_G"), "no", false));
  Node& hands = pipette.child("XLG_LiuSuanp");
  pipetteHand(hands, "Shou_Guan_ST_LiuSuan");
  pipetteHand(hands, "Shou_Guan_ST_LiuSuan266").hide();
  Node& afterRinsing = startsOff<Animator>(cappingHand(hands, "Shou_Guan_ST_LiuSuan277")).hide();
  standsIn(pipetteHand(hands, "Shou_Guan_ST_LiuSuan2").hide(), afterRinsing);
  bulbOn(pipette, "XSQ_GMSJ", 1.5f, 0.7f);
  // With its collider off, this second bulb cannot be clicked at first. Showing it sends the
  // pipette through "Dip" again.
  Node& again = startsOff<BoxCollider>(bulbOn(pipette, "XSQ_GMSJ2", 1, 0.7f)).hide();
  again.get<Animator>().setEnabled(true);

  // The routines draw on from where the last draw ended, so the pipette is empty at whatever offset it has.
  Material& liquid = pipette.child("YYG_GMSJ_TM").get<MeshRenderer>().material;
  // At first the offset is 0.5, which gives the original 0.5 and -0.55. If a draw ended at -0.55,
  // empty becomes -0.55 and full -1.6, so the pipette looks empty again without its offset being
  // reset.
  whenShown(pipette, 0.1f).then([&liquid] {
    liquid.level.emptyOffset = liquid.textureOffset.y;
    liquid.level.fullOffset = liquid.textureOffset.y - 1.05f;
  });
  onShown(again, [&pipette] { pipette.get<Animator>().play("Dip"); });
  clip(pipette, "Dip", 0.6f).from(overMouth(bottle)).moveTo(dippedInto(bottle));
  // "Dip" starts over the bottle's mouth, this one in the rack; the blank's hand starts it when
  // shown.
  fromRackInto(clip(pipette, "FromRack", 1).from(kInTransferRack), bottle);
  Node& blanksHand = hands.child("Shou_Guan_ST_LiuSuan2");
  onShown(blanksHand, [&pipette] { pipette.get<Animator>().play("FromRack"); });
}

// This is a separate model from the one that draws, so it starts full. Being shown sends it from
// the bottle to `flask`.
void deliveringPipette(const TitrationBench& bench, const std::string& name, Node& bottle, Node& flask) {
  Node& pipette = permanganatePipette(bench.desk, name, bottle, 1);
  cappingHand(pipette.child("XLG_LiuSuanp"), "Shou_Guan_ST_LiuSuan");
  runsOut(pipette, pipette.child("YYG_GMSJ_TM"));
  carryPipette(whenShown(pipette, 1.5f), bottle, flask);
  onHidden(pipette, setsStopper(bottle.child("LiuSuan_G"), "no", true));
}

}  // namespace

void alkaliStation(const TitrationBench& bench) {
  rackBoard(pipetteRack(bench.root, {"GraduatedRack", kGraduatedRack}), {"吸量管\n（碱）", "吸量管\n（酸）"});
  Node& pipette = clickable(graduatedPipette(bench.desk, {"XLG_F", kInGraduatedRack}));
  pipette.addChild("XLG_F_V3");
  fromSinkToRack(whenSwitchedOn(pipette, "ToRack", 1.4f), bench, kInGraduatedRack);

  // Bottle and stopper hang under this node, at offsets from kAlkali. Both must exist before the
  // three calls below, which aim at the bottle or look the two up by name.
  Node& station = bench.root.addChild("QXHN_F", kAlkali);
  Node& bottle = clickable(reagentBottle(station, {"QXHN"}, {"氢氧化钠\n溶液"}));
  liftableStopper(station, "QXHN_G");
  station.addChild("QXHN_F_V3", {-0.4f, 3, -1.9f});
  station.addChild("QXHN_F_V322", kUp * 1.1f);
  wipedPipette(bench, bottle);
  alkaliForSample(bench, station);
  alkaliForBlank(bench, station);
}

void permanganateStation(const TitrationBench& bench) {
  Node& bottle = clickable(reagentBottle(bench.root.addChild("GMSJ", kPermanganate), {"cscscsc"},
                                         {"高锰酸钾\n标准溶液", kPurple, kAmberGlass}));
  framed(bottle, kUp * 2.f);
  // Unlike the alkali's, this stopper is a child of the bottle, and the pipettes look it up there.
  liftableStopper(bottle, "LiuSuan_G", "no", kAmberGlass);

  // Showing this pipette is also the signal on which the washing code gives its shared pipette
  // models their 10 mL marks.
  Node& racked = clickable(transferPipette(bench.desk, {"HYG_JiShui_ie22", kInTransferRack}, "10mL")).hide();
  fromRackInto(whenSwitchedOn(racked, "Dip", 1).take(), bottle);
  drawingPipette(bench, bottle);

  // This flask and "GKP_ZM_2" below stand at the same kFlask as the sampled one, so one can
  // replace another without a jump. The liquid is made hidden and is shown here, so that it
  // appears together with its flask.
  Node& receiving = flaskWithBeads(bench.desk, {"GKP_Wai", kFlask});
  receivesPermanganate(receiving, 0.6f, -0.05f).show();
  deliveringPipette(bench, "HYG_GMSJ2", bottle, receiving);
  deliveringPipette(bench, "HYG_GMSJ66", bottle, bench.root.child("ZXP"));
  whenSwitchedOn(flaskOfDigest(bench.desk, {"GKP_ZM_2", kFlask}), "Swirl", 2)
      .take()
      .swirl(3, kFlaskHeight)
      .letGo();
}

}  // namespace waterlab::scenes::hx33
