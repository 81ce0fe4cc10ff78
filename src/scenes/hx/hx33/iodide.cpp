#include "scenes/hx/common/iodometry.h"
#include "scenes/hx/hx33/stations.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/flows.h"
#include "scenes/labware/solids.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes::hx33 {
namespace {

constexpr Vec3 kOnPan = kBalance + kBalancePan;
constexpr Color kPowder = rgb(0xffffff);

void scales(const TitrationBench& bench) {
  // Seen from it, the cooled flask that takes the iodide stands to the left.
  Node& scales = framed(bench.root.addChild("tianping", kBalance), {-1.2f, 0.6f, 0});
  clickable(balance(scales, {"tianping1"}));
  framed(scales.addChild("tianping_v3"), kUp * 0.6f);
  weighingPaper(scales, {"Plane", kBalancePan});
  Node& display = scales.addChild("Box019");
  Node& zero = balanceReading(display, "Zero", "0.000 g");
  standsIn(balanceReading(display, "Plane2", "0.500 g").hide(), zero);
}

void weighing(const TitrationBench& bench) {
  constexpr Vec3 kStopperRest{0.2f, 0, -0.8f};
  constexpr float kSize = 0.72f;  // Of an ordinary reagent bottle.
  Node& station = bench.root.addChild("DHJ_F", kIodide);
  station.local.scale = Vec3{kSize};
  Node& bottle = clickable(reagentBottle(station, {"DHJ"}, {"碘化钾", kPowder, kAmberGlass}));
  bottle.child("Liquid").get<MeshRenderer>().material.setFill(0.5f);
  // It has half a second to come out, before the one on the bench takes its place.
  liftableStopper(station, "DHJ_G", "yes", kAmberGlass, kStopperRest).get<Animator>().speed = 1.5f;
  Node& laidDown = groundStopper(bench.desk, {"DHJ_G"}, kAmberGlass).hide();
  laidDown.local = {station.toWorld(kStopperRest + kUp * kStopperHead), turn(180, kForward), Vec3{kSize}};

  const Place overPan = Place(station.toLocal(kOnPan)).above(0.8f).withIts("Lip");
  whenSwitchedOn(station, "Pour", 5)
      .alongside(bottle)
      .take()
      .lift(0.8f)
      .moveTo(overPan.leaning(95))
      .by(1.9f)
      .shake(7, {0.03f, 0.02f, 0})
      .by(4)
      .goHome(0.6f)
      .letGo();
  stream(bench.desk, "DaoFenMo",
         {.sources = {bottle.child("Lip")}, .downTo = kOnPan.y, .color = kPowder, .radius = 0.022f});
  Node& growing = heapOfPowder(bench.desk, {"FenMo2", kOnPan}).hide();
  growing.local.scale = Vec3{0.3f};
  whenShown(growing, 1).scaleTo(Vec3{1});
  heapOfPowder(bench.desk, {"FenMo", kOnPan}).hide();
}

Node& tipping(const TitrationBench& bench, Node& flask) {
  Node& paper = framed(weighingPaper(bench.desk, {"ZhiZhi", kOnPan}), {0, -0.4f, 0}).hide();
  Node& heap = heapOfPowder(paper, {"Heap"});
  Node& solution = flask.child("GKPYMYM2222");
  const Place overFlask = Place(flask.child("Mouth")).above(0.08f).withIts("Lip");
  whenSwitchedOn(paper, "Tip", 2.9f)
      .take()
      .carryTo(overFlask, 0.4f)
      .moveTo(overFlask.leaning(35))
      .by(1)
      .until(1.6f)
      .goHome(0.4f)
      .letGo()
      .alongside(heap)
      .until(0.95f)
      .scaleTo(Vec3{0.01f})
      .by(1.5f)
      .alongside(solution)
      .until(1.1f)
      .until(2.4f)
      .tinting(solution, kStrawYellow, kIodineBrown);
  stream(bench.desk, "DaoFenMo2",
         {.sources = {paper.child("Lip")}, .downTo = kDigestDepth, .color = kPowder, .radius = 0.022f});
  return paper;
}

// The flask stands under a hood until the student acknowledges the five minutes.
void inTheDark(const TitrationBench& bench, Node& paper, Node& acknowledge) {
  Node& hood = darkHood(bench.desk, {"Hood", kCooledFlask}).hide();
  whenShown(hood, 1.4f).from(kCooledFlask + kUp * 1.8f).take(Side::Left).goHome().letGo();
  onHidden(paper, [&hood] { hood.show(); });
  onHidden(acknowledge, [&hood] { hood.hide(); });

  // The camera keeps the balance's short distance until the burette is washed, so the bench's view point
  // steps back for that time.
  Node& view = bench.desk.child("ZM_V3");
  onHidden(paper, [&view] { view.local.position = {-0.5f, 3.6f, -6.8f}; });
  onShown(bench.taps.child("Gao_LiuShui2"), [&view, home = view.local] { view.local = home; });
}

}  // namespace

void iodideStation(const TitrationBench& bench, Node& acknowledge) {
  scales(bench);
  weighing(bench);
  inTheDark(bench, tipping(bench, bench.desk.child("GKP_ZM_4")), acknowledge);
}

}  // namespace waterlab::scenes::hx33
