#include "alkalinity/close_ups.h"
#include "alkalinity/effects.h"
#include "engine/ui/ui_rect.h"
#include "scenes/alkalinity/bench.h"
#include "scenes/labware/bottles.h"
#include "scenes/labware/bucket.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/flows.h"
#include "scenes/labware/pipettes.h"
#include "scenes/labware/sink.h"

namespace waterlab::scenes::total_alkalinity {
namespace {

constexpr float kStem = 0.048f;
constexpr Vec3 kHandAtTop{0, kPipetteTop - kCappedTop, 0};
// Puts the tip 0.25 above the bottle's base: the pipette's origin is moved by 0.25 less the tip's
// own height.
constexpr Vec3 kDipped{0, 0.25f - kPipetteTip, 0};
constexpr Vec3 kBulbOnDesk{-0.95f, 0.27f, -0.5f};  // From the sample bottle.

// Returns the hand so that the caller can lower, hide or extend it. A pipette that carries two
// hands needs two names.
Node& cappingHand(Node& pipette, const std::string& name = "Hand", HandPose pose = HandPose::Capping) {
  Node& hand = pipette.addChild(name, kHandAtTop);
  drawSolid(hand, handMesh(pose, kStem));
  return hand;
}

// One squeeze of the bulb fills "YM1" to the mark; after more, "YM2" takes its place.
Node& withSample(Node& pipette) {
  pourInto(pipette, {.name = "YM1", .emptyAt = 0.33f, .fullAt = -0.09f});
  pourInto(pipette, {.name = "YM2", .emptyAt = 0.33f, .fullAt = -0.42f}).hide();
  return pipette;
}

// Starts empty, unlike the other fillings here, because the wash itself raises the level.
Node& rinseWater(Node& pipette) {
  return pourInto(pipette,
                  {.name = "YYG_WXZZ", .height = 0.3f, .emptyAt = 0.33f, .fullAt = -0.15f, .fill = 0});
}

void rack(const Bench& bench) {
  Node& stand =
      clickable(pipetteRack(bench.top, {"YYG_Jia", kRack}), {{-0.8f, 0, -0.2f}, {0.8f, 2.8f, 0.45f}});
  Node& pipette = bench.top.addChild("HYG", stand.local.position + kUp * kRackedHeight);
  transferPipette(switchable(pipette), {"Pipette"});
  // The pipette in the rack cannot be clicked at first, and later only while it is drawn, so an
  // empty rack gives no hit where the pipette used to be.
  startsOff<BoxCollider>(hitOnlyWhileDrawn(clickable(pipette)));
  // The rules move what is held to the hand, which has a model of its own for this.
  whileShown(pipette, [&pipette, racked = pipette.local] { pipette.local = racked; });
  // The rules know a second pipette, which this bench does not need.
  Node& spare = bench.top.addChild("HYG2");
  switchable(spare);
  spare.add<BoxCollider>(Bounds{}).setEnabled(false);
  pointerHand(bench.pointers, "SHou_TS_YYG", kRack + Vec3{0, 3.55f, -0.1f});
  pointerHand(bench.pointers, "SHou_TS_YYGJia", kRack + kUp * 2.7f);
}

// Both pipettes share one pose before the camera, so exchanging the empty one for the one with the
// sample does not make it jump.
void inHand(const Bench& bench) {
  const auto pipette = [&](const char* name) -> Node& {
    Node& held = transferPipette(bench.camera, {name, {2.3f, -0.75f, 6.2f}, euler(-11, 0, -14)}).hide();
    drawSolid(cappingHand(held), forearmMesh(kStem, Side::Right)).castsShadow = false;
    return held;
  };
  pipette("XXX_YYG_2");
  withSample(pipette("XXX_YYG_2_SHou__2"));
}

void washing(const Bench& bench) {
  Node& view = closeUp(bench, "Camera2_HYG",
                       {.target = kSink + Vec3{0.6f, 2.3f, 0}, .distance = 7.2f, .heading = -22});
  view.add<alkalinity::Camera_Script>();
  // After the sample the hint asks for the wash bottle while this view is open, so it then leaves room.
  Node& frame = insetFrame(bench);
  // The choice is made anew each time the view opens. Before the sample is in the flask the view
  // fills the screen, and the inset must be cleared with nullptr; afterwards it shrinks into the
  // frame.
  onShown(view, [&view, &frame, &sampled = bench.top.child("GKP/YMTrue")] {
    frame.setActive(sampled.active());
    view.get<Camera>().inset = sampled.active() ? &frame.get<UiRect>() : nullptr;
  });
  // The frame is a node of its own and would stay on screen after the view has closed.
  onHidden(view, [&frame] { frame.hide(); });

  Node& sink = bench.top.child("Kong");
  // Leaves 0.45 between the spout and the top of the pipette, so the water is seen falling into
  // it.
  const Vec3 underTap = kHighSpout - kUp * (kPipetteTop + 0.45f);
  Node& washed = transferPipette(sink, {"XXX_YYG11111", underTap}).hide();
  handOn(washed, Side::Left);
  rinseWater(washed);
  washed.add<alkalinity::YTMX>();

  Node& rinsed =
      standsIn(transferPipette(sink, {"XXX_YYG", {0.2f, 1.7f, -0.4f}}).hide(), bench.top.child("shuiping"));
  handOn(rinsed, Side::Left);
  rinseWater(rinsed);
  Node& bottle = washBottle(rinsed, {"Bottle", {1.5f, -0.5f, 0}});
  handOn(bottle);
  outflow(bench, rinsed, "Particle System_water_X (2)", bottle.child("Tip"), 3);
  // The stream is shown last, once the bottle's tip has arrived 0.25 above the pipette's top.
  clip(rinsed, "Squirt", 0.5f)
      .when("Yes")
      .alongside(bottle)
      .fromHome()
      .moveTo(Place(0, kPipetteTop + 0.25f, 0).leaning(25).withIts("Tip"))
      .show(rinsed.child("Particle System_water_X (2)"));

  Node& rolled = transferPipette(sink, {"Rolled", underTap});
  handOn(rolled, Side::Left);
  Node& water = pourInto(rolled, {.height = 0.3f});
  Node& running = outflow(bench, rolled, "Running", rolled.child("Tip"), kSinkFloor);
  flipBook(sink, "XXX_YYG", 11, rolled);
  // Filling from 1 to 1 holds the water full while the pipette lies almost level, at 80 degrees,
  // and is rolled. After it has been raised to 10 degrees, at 0.95 seconds, the stream starts and
  // the level falls with it. The stream is hidden at the start so that a repeated wash does not
  // begin with it running.
  whenShown(rolled, 1.55f)
      .hide(running)
      .fromHome()
      .moveTo(Place(0.2f, 1.7f, -0.5f).leaning(80))
      .filling(water, 1, 1)
      .roll(1)
      .moveTo(Place(-0.2f, 1.9f, -0.4f).leaning(10))
      .by(0.95f)
      .show(running)
      .wait()
      .draining(water);
}

void draining(const Bench& bench) {
  Node& bin = bench.top.addChild("Kong2", kBin);
  // The tip hangs 0.1 above the rim of the bucket.
  const Vec3 overBin{0, kBucketHeight + 0.1f - kPipetteTip, 0};
  Node& full = transferPipette(bin, {"XXX_YYG11111", overBin}).hide();
  cappingHand(full, "Hand", HandPose::FingerLifted);
  Node& running = outflow(bench, full, "Running", full.child("Tip"), 0.4f);
  // The stream is hidden again at the end, so it does not run on from an empty pipette.
  clip(full, "Drain", 1.9f).when("Yes").show(running).wait().draining(pourInto(full)).hide(running);

  Node& emptied = transferPipette(bin, {"Emptied", overBin});
  handOn(emptied);
  flipBook(bin, "XXX_YYG", 11, emptied);
  whenShown(emptied, 1.55f)
      .fromHome()
      .moveTo(Place(0.55f, 1.1f, 0).leaning(16).withIts("Tip"))
      .roll(1)
      .goHome();
}

void sampling(const Bench& bench) {
  constexpr Bounds kBottleBox{{-0.5f, 0, -0.5f}, {0.5f, kReagentBottleHeight + 0.1f, 0.5f}};
  Node& bottle = reagentBottle(bench.top, {"GKP_SJ", kSample}, {"水样\n试剂"});
  startsOff<BoxCollider>(clickable(bottle, kBottleBox));
  // Repeats the clickable box as a second collider of another type. Both start disabled, so the
  // bottle does not answer until one of them is switched on.
  bottle.add<MeshCollider>(Shape().box(kBottleBox.min, kBottleBox.max).mesh()).setEnabled(false);
  pointerHand(bench.pointers, "SHou_TS_YeiTi", kSample + kUp * 1.65f);
  Node& lying = suctionBulb(bench.top, {"Bulb", kSample + kBulbOnDesk + kRight * 0.4f, turn(90, kForward)});

  // The dipped pipette carries its own bulb, so the one lying on the desk has to disappear while
  // it is shown.
  Node& dipped = withSample(standsIn(transferPipette(bottle, {"XXX_YYG_2_SHou", kDipped}).hide(), lying));
  idleAnimator(dipped);
  cappingHand(dipped, "Cube.005", HandPose::Holding).local.position.y -= 0.55f;
  cappingHand(dipped, "New_Shou_NewGKP").hide();
  // The click box is on this node and the moving rubber is its child, so the target stays in place
  // while the bulb is squeezed or shifted aside.
  Node& bulb = dipped.addChild("XSQ", kUp * kPipetteTop);
  Node& rubber = suctionBulb(bulb, {"XXQ"});
  handOn(rubber, Side::Left);
  clickable(bulb, {{-1.2f, 0, -0.4f}, {0.5f, 1.2f, 0.4f}});
  bench.controller.XSQ_GameObject = bulb;
  clip(rubber, "Ready", 0.1f).byDefault().fromHome();
  // The bulb is back in place by 0.4 seconds, squeezed by 1, held until 1.5 and then relaxes up to
  // 2.5, which is when the liquid should seem to be drawn.
  clip(rubber, "Draw", 2.5f)
      .when("Yes")
      .goHome()
      .by(0.4f)
      .alongside(rubber.child("Rubber"))
      .squeeze()
      .by(1)
      .until(1.5f)
      .relax();
  clip(rubber, "Aside", 0.3f).when("Yes", false, "Draw").shift({-0.75f, 0.2f, 0});

  // The close-up in which the pipette is dipped and the bulb is fetched.
  Node& display = standsIn(bench.views.addChild("NQXEQ", kSample).hide(), lying);
  cameraAt(display, "Camera", {{0, 2.5f, 0}, 7, 12});
  Node& lowered = transferPipette(display, {"Pipette", kDipped + kUp * 1.6f});
  handOn(lowered);
  // The camera closes in after the close-up, and only then do the rules exchange the two pipettes.
  Node& held = bench.camera.child("XXX_YYG_2");
  Node& waiting = standsIn(transferPipette(bottle, {"Waiting", kDipped}).hide(), lying);
  cappingHand(waiting, "Hand", HandPose::Holding).local.position.y -= 0.55f;
  handOn(suctionBulb(waiting, {"Bulb", kUp * kPipetteTop}), Side::Left);
  // Each of the two also replaces the pipette before the camera, which would otherwise be seen a
  // second time.
  for (Node* model : {&display, &waiting}) standsIn(*model, held);
  // The hand-over runs from display to waiting to dipped: the end of the close-up shows the
  // waiting pipette in the same dipped pose, and the arrival of the real one removes it.
  onHidden(display, [&waiting] { waiting.show(); });
  onShown(dipped, [&waiting] { waiting.hide(); });
  // The bulb starts exactly where the hidden one lay, so it seems to be picked up from the desk.
  Node& fetched = put(suctionBulb(display, {"Bulb"}), Place::poseOf(lying));
  handOn(fetched, Side::Left);
  // The two tracks overlap. The pipette is down by 1 second; the bulb leaves the desk at 0.5, is
  // upright beside the pipette's top by 1.5 and sits on it at 1.9.
  whenShown(lowered, 1.9f)
      .fromHome()
      .moveTo(kDipped)
      .by(1)
      .alongside(fetched)
      .fromHome()
      .until(0.5f)
      .moveTo(Place(kDipped + Vec3{-0.5f, kPipetteTop + 0.2f, 0}).upright())
      .by(1.5f)
      .moveTo(kDipped + kUp * kPipetteTop);
}

void delivery(const Bench& bench) {
  Node& flask = bench.top.child("GKP");
  Node& pipette =
      withSample(transferPipette(flask, {"XXX_YYG_2_SHou_GKP", kUp * (0.6f - kPipetteTip)}).hide());
  cappingHand(pipette, "Hand", HandPose::FingerLifted);
  Node& running = outflow(bench, pipette, "Running", pipette.child("Tip"), 0.05f);
  // The liquid in the flask belongs to the flask's model but appears along with this pipette.
  Node& arriving = accompanies(pourInto(flask.child("Model/Flask"), {.name = "Arriving"}), pipette);
  // Both fillings are drained, because either may be the visible one, depending on how often the
  // bulb was squeezed.
  whenShown(pipette, 0.98f)
      .show(running)
      .wait()
      .draining(pipette.child("YM1"))
      .draining(pipette.child("YM2"))
      .filling(arriving);
}

}  // namespace

void pipetteStation(const Bench& bench) {
  rack(bench);
  inHand(bench);
  washing(bench);
  draining(bench);
  // Has to follow inHand, whose "XXX_YYG_2" it looks up.
  sampling(bench);
  delivery(bench);
}

}  // namespace waterlab::scenes::total_alkalinity
