/*
 * Builds the stove, the sample flask while it is hot and after it has cooled, and the acid with
 * its graduated pipette. The steps are started by showing a model or switching it on, and
 * successive models meet at shared places. The flask comes before the acid, because the acid is
 * delivered into the cooled model that hotAndCooledFlask returns.
 */
#include "scenes/hx/common/heating.h"
#include "scenes/hx/common/iodometry.h"
#include "scenes/hx/hx33/stations.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/pipettes.h"
#include "scenes/labware/stove.h"
#include "scenes/motion/staging.h"
#include "titration_hx/common/shown_once.h"

namespace waterlab::scenes::hx33 {
namespace {

// The pipette that leaves the rack and the one that returns to it both use this place. They hang
// on the desk, not on the rack, so the rack's own position is added in.
constexpr Vec3 kInRack = kGraduatedRack + Vec3{0.4f, kRackedHeight, 0};

// "PP" is the boiling of whichever flask stands on the stove.
void heater(const TitrationBench& bench) {
  // Turned towards the bench views, whose line of sight to its front passes over the starch bottle.
  Node& heater = framed(clickable(stove(bench.root, {"DCL", kStove, turn(35, kUp)})), {-0.7f, 0.9f, 1});
  wireGauze(heater, {"Gauze", kUp * (kStoveTop + 0.005f)});
  Node& bubbling = bench.desk.addChild("PP", kStove + kUp * kStoveTop).hide();
  // The bubbles are shown inside a hidden parent, so showing "PP" is enough to start them. Glow
  // and knob follow that same node and cannot disagree with the boiling.
  boiling(bubbling, kDigestDepth).show();
  accompanies(heater.child("Glow"), bubbling);
  onShown(bubbling, [&knob = heater.child("Knob")] { knob.local.rotation = turn(-120, kForward); });
  onHidden(bubbling, [&knob = heater.child("Knob")] { knob.local.rotation = kUpright; });
}

Node& hotAndCooledFlask(const TitrationBench& bench) {
  Node& hot = clickable(flaskOfDigest(bench.desk, {"GKP_ZM_3", kFlask}));
  ontoStove(whenShown(hot, 1.6f));
  // The flask comes back past the point it went by on its way to the stove, and ends where the
  // cooled model stands, ready to be replaced by it.
  whenSwitchedOn(hot, "Off", 1).take().carryTo(frontOfStand(), 0.4f).carryTo(kCooledFlask, 1.6f);

  Node& cooled = clickable(flaskOfDigest(bench.desk, {"GKP_ZM_4", kCooledFlask}, "GKPYMYM"));
  // The second liquid must keep its name and its straw yellow: iodideStation looks it up and tints
  // it from that colour to iodine brown as the powder goes in.
  blendColors(
      {cooled.child("GKPYMYM"),
       pourInto(cooled, {.name = "GKPYMYM2222", .color = kStrawYellow, .height = kDigestDepth}).hide()});
  return cooled;
}

void acid(const TitrationBench& bench, Node& flask) {
  Node& station = bench.root.addChild("LiuSuan", kAcid);
  Node& bottle = clickable(reagentBottle(station, {"cscscsc"}, {"硫酸溶液\n（1+3）"}));
  Node& stopper = liftableStopper(bottle, "LiuSuan_G", "no");
  // The collider takes the stopper's own mesh, so a click has to meet its real shape and not a box
  // around it.
  stopper.add<MeshCollider>(stopper.get<MeshRenderer>().mesh);

  Node& racked = clickable(graduatedPipette(bench.desk, {"XLG_F2__ZM", kInRack}));
  racked.addChild("XLG_F2__ZM_V3");
  fromRackInto(whenSwitchedOn(racked, "Dip", 1.9f).take(), bottle);
  bench.desk.addChild("XLG_F_LS").hide();  // Shown beside that pipette, which is all there is to see.

  // The level component draws past the mark and lets the acid down to it.
  Node& drawing = framed(pipetteIn(station, "XLG_LiuSuan", bottle), {-1, 0, -2});
  dose(drawing, "XSQ_LiuSuan_YM2", kWater, 0, -0.75f).add<hx::XSQ_YM>();
  pourInto(drawing, {.name = "XSQ_LiuSuan_YM"}).hide();
  pipetteHand(drawing, "Shou_Guan_ST_LiuSuan");
  bulbOn(drawing, "XSQ_Dian_LiuSuan_b", 1, 1.3f);
  carryPipette(whenSwitchedOn(drawing, "Deliver", 1), bottle, flask);

  Node& delivering = put(graduatedPipette(bench.desk, {"XLG_LiuSuan33_ZM"}), inNeckOf(flask)).hide();
  runsOut(delivering, pourInto(delivering, {.name = "XSQ_LiuSuan_YM2", .emptyAt = 0.5f, .fullAt = -1}));
  // By the time this pipette appears the acid has left the bottle, so the stopper goes back on.
  onShown(delivering, setsStopper(stopper, "no", true));
  cappingHand(delivering, "Shou_Guan_ST_LiuSuan");
  delivering.addChild("XLG_LiuSuan_Guan").addChild("XLG_LiuShuan_Guan_V3", {0, kPipetteTip + 0.3f, -0.5f});

  heldAtSink(graduatedPipette(bench.desk, {"XLG_F_LS_WDH"}), bench);
  Node& rinsed = heldAtSink(graduatedPipette(bench.desk, {"XLG_F_Hui2"}), bench);
  // Only this second model returns. It ends at kInRack, where "XLG_F2__ZM" stood at the start,
  // which closes the round trip.
  fromSinkToRack(whenSwitchedOn(rinsed, "ToRack", 1.4f), bench, kInRack);
}

}  // namespace

void digestionStation(const TitrationBench& bench) {
  heater(bench);
  acid(bench, hotAndCooledFlask(bench));
}

}  // namespace waterlab::scenes::hx33
