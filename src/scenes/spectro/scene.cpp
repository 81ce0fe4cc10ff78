/*
 * Puts a whole photometric experiment together from an assay: controller, bench, camera, the two
 * groups of equipment, the stations and the interface. A Stage carries the shared references from
 * one station to the next, and the controller collects the parts that they make. The order of
 * calls is part of the design, as later steps use what earlier ones have stored. The three public
 * functions differ only in the assay they pass.
 */
#include "scenes/spectro/scene.h"

#include "engine/application.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "scenes/labware/cameras.h"
#include "scenes/labware/comparison_tubes.h"
#include "scenes/labware/room.h"
#include "scenes/labware/sink.h"
#include "scenes/spectro/stations.h"

namespace waterlab::scenes {
namespace {

using namespace photometry;

constexpr float kLeftEnd = -11.6f, kRightEnd = 10.6f;

void room(Node& bench) {
  // The sink is turned by 90 degrees, so its width and depth change places in the bench's
  // coordinates. The table's collider uses kSinkSize.y across the bench for the same reason.
  const Vec2 hole{kSinkSize.y, kSinkSize.x};
  laboratory(bench, {kLeftEnd, kRightEnd, Rect{Vec2{kSink.x, kSink.z} - hole / 2.f, hole}, -7});
  Node& sink = bench.addChild("水槽", kSink, turn(-90, kUp));
  for (auto part : {basin, highTap, lowTap, dryingBoard}) part(sink, {"Part"});
}

void orbitingCamera(spectro::Controller& rules, const spectro::View& view) {
  const Quat rotation = euler(view.pitch, view.heading, 0);
  // Steps back from the target along the line of sight, so that the target is in the middle of the
  // picture. The component below gets the same angles and distance, which keeps its state in line
  // with this starting position.
  Node& node = rules.scene().add("Main Camera", view.target->position() - rotation * kForward * view.distance,
                                 rotation);
  benchCamera(node, 40);
  auto& camera = node.add<spectro::maxCamera>(rules);
  camera.targetTO = view.target;
  camera.distance = camera.CameDistance = view.distance;
  camera.minDistance = view.minDistance;
  camera.maxDistance = 16;
  camera.X = view.pitch;
  camera.Y = view.heading;
  camera.xSpeed = camera.ySpeed = 125;  // A quarter of a degree per pixel.
  camera.yMinLimit = 0;                 // Never under the bench.
  rules.MainCame = camera;
  rules.app().input().mapping.twoFingersActAsMouse = true;
}

// A press on the reagent shelf, or on an idle bottle, brings the present work back into view.
void followTheWork(const Stage& stage) {
  // The target is placed for a distance of 9 and the same 9 is used for the view; change both
  // together.
  const spectro::View view{measuringViewTarget(stage.bench, 9), 9, 5, 27};
  // The pure-water bottle's view is set along with the overview's, so both lead to the same place.
  // `view` is captured by value because it is local to this function.
  onShown(stage.measuring, [&rules = stage.rules, &overview = stage.overview, view] {
    overview.view = rules.GBChunShui->node().get<spectro::Came>().view = view;
    overview.apply();
  });
}

// A hidden second set at the same places as the working one, built from the same constants. No
// press boxes or behaviour are added here.
Node& tidiedEquipment(const Stage& stage) {
  Node& tidy = stage.bench.addChild("Tidied").hide();
  Node& rack = tubeRack(tidy, {"Rack", kRack});
  for (int number = 1; number <= spectro::kTubes; ++number)
    groundStopper(comparisonTube(rack, {"Tube", rackPlace(number)}, number), {"Stopper", kUp * kTubeHeight});
  washBottle(tidy, {"WashBottle", kWaterBottle});
  for (spectro::Solution solution : spectro::kSolutions)
    stopperedBottle(tidy, facingStudent("Reagent", reagentPlace(solution)), stage.assay.reagents[solution]);
  return tidy;
}

void build(Scene& scene, const Assay& assay) {
  auto& rules = scene.add("Controller").add<spectro::Controller>(assay.rules);
  Node& bench = scene.add("Bench", Vec3{0}, turn(spectro::kFacingBench, kUp));
  room(bench);
  Node& table = bench.addChild("桌子");
  // The collider begins at the right edge of the sink, leaving presses on the sink to other
  // objects.
  table.add<BoxCollider>(Bounds{{kSink.x + kSinkSize.y / 2, -0.3f, kBenchFront}, {kRightEnd, 0, kBenchBack}});
  table.add<spectro::ZuoMian>(rules);

  const spectro::View preparingView{bench.addChild("PreparingView", kPreparingMiddle), 12, 5, 5};
  orbitingCamera(rules, preparingView);
  Node& shelf = bench.addChild("试剂架");
  shelf.add<BoxCollider>(Bounds{{-7, 0, kBenchBack - 0.1f}, {kRightEnd, 3.4f, kBenchBack + 0.1f}});
  auto& overview = shelf.add<spectro::Came>(rules, preparingView);

  Node& equipment = bench.addChild("Equipment");
  // The Stage itself lasts only until this function returns. Lambdas that run later must capture
  // the objects it refers to, as followTheWork does, and never the Stage.
  const Stage stage{assay,
                    rules,
                    bench,
                    equipment,
                    equipment.addChild("Preparing"),
                    equipment.addChild("Measuring").hide(),
                    Canvas::create(scene, "Canvas"),
                    overview};
  rules.ShiJiao = {overview};
  rules.GBKai = {stage.measuring};
  rules.GBGuan = {stage.preparing};
  rules.QiCai1 = equipment;
  rules.QiCai2 = tidiedEquipment(stage);
  // The stations come before followTheWork and interface, which read parts from the controller
  // such as GBChunShui and the tubes.
  tubeStation(stage);
  pipettingStation(stage);
  instrumentStation(stage);
  cuvetteStation(stage);
  followTheWork(stage);
  interface(stage);
}

}  // namespace

void buildAmmonia(Scene& scene) { build(scene, ammoniaAssay()); }
void buildNitrite(Scene& scene) { build(scene, nitriteAssay()); }
void buildPhosphate(Scene& scene) { build(scene, phosphateAssay()); }

}  // namespace waterlab::scenes
