/*
 * Builds the flask in all the places it passes through: on the desk, in the hand, under the
 * burette, on the stove and over the waste bin. These are separate models, but those that hold the
 * titrated solution share one colour, so a change begun in one goes on in the next. The rules show
 * a model and one of its marker children, and callbacks run each frame turn that into a colour.
 * The desk and waste models keep liquids of their own.
 */
#include "alkalinity/close_ups.h"
#include "alkalinity/effects.h"
#include "scenes/alkalinity/bench.h"
#include "scenes/labware/bucket.h"
#include "scenes/labware/burettes.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/flows.h"
#include "scenes/labware/stove.h"

namespace waterlab::scenes::total_alkalinity {
namespace {

constexpr Color kPink = rgb(0xf0479c, 0.9f), kYellow = rgb(0xf0d030, 0.95f), kPurple = rgb(0xbf4dcc, 0.9f);
constexpr Bounds kFlaskBox{{-0.5f, 0, -0.5f}, {0.5f, kFlaskHeight + 0.05f, 0.5f}};

// The one solution in all the models of the flask: its present colour.
using Solution = std::shared_ptr<Color>;

// A marker child and the colour that the solution takes on while it is shown. Within a list the
// earlier entry wins, so order is priority.
struct Stage {
  const char* marker;
  Color color;
};

// The rules name a colour by showing a child of `model`. The solution changes towards that of the first of
// `stages` that is shown; with none the flask is empty.
Node& flaskOf(Node& model, const Solution& solution, std::initializer_list<Stage> stages) {
  Node& flask = conicalFlask(model, {"Flask"});
  std::vector<std::pair<const Node*, Color>> colors;
  for (const Stage& stage : stages) colors.emplace_back(&model.addChild(stage.marker).hide(), stage.color);
  // The markers are found once, here, and their state is read each frame. Since only a shown model
  // runs this, hidden ones leave the common colour alone.
  whileShown(model, [colors, solution, &liquid = pourInto(flask).get<MeshRenderer>()] {
    const auto stage =
        std::find_if(colors.begin(), colors.end(), [](auto& each) { return each.first->active(); });
    liquid.setEnabled(stage != colors.end());
    // Each frame covers 2.2 % of what is left to the new colour: half the way after about 31
    // frames, nine tenths after about 100. The result goes to both the shared colour and this
    // liquid.
    if (stage != colors.end()) liquid.material.color = *solution = blend(*solution, stage->second, 0.022f);
  });
  return flask;
}

void onDesk(const Bench& bench) {
  // The model's origin lies at the pivot, not at the base, so the glass and the click box are both
  // moved down by the same amount.
  Node& model = bench.top.addChild("GKP", kFlask + kUp * kFlaskPivot);
  Node& flask = conicalFlask(switchable(model), {"Flask", -kUp * kFlaskPivot});
  clickable(model, {kFlaskBox.min - kUp * kFlaskPivot, kFlaskBox.max - kUp * kFlaskPivot});
  // The sample leaves the switchable glass for the model itself, so its renderer can be switched
  // without regard to that of the glass.
  startsOff<MeshRenderer>(pourInto(flask, {.name = "YMP__GKP"})).setParent(model);
  markers(model, {"YMTrue"});
  // In the hand it must not mask the desk and the taps.
  whileShown(model, [&model, &held = bench.controller.GKPV3] { model.layer = held ? kIgnoreRaysLayer : 0; });
  for (const char* name : {"SHou_TS_GKP_NB", "SHou_TS_GKP_NB2"}) pointerHand(model, name, kUp * 1.1f);
  pointerHand(bench.pointers, "SHou_TS_GKP", kFlask + kUp * 1.3f);
  bench.controller.GKP = bench.controller.GKP1 = model;
}

void inHand(const Bench& bench, const Solution& solution) {
  Node& swirled = carried(bench.camera.addChild("GameObject (1)"), "GKP_JTDG_Huang");
  Node& flask = flaskOf(swirled, solution, {{"YMP4", kYellow}, {"YMP3", kPink}, {"YMP2", kWater}});
  // Water is last in the list above, so it can stay shown: YMP3 or YMP4 overrides it as soon as it
  // appears.
  swirled.child("YMP2").show();
  armOn(swirled, 0.92f, 0.18f);
  whenShown(flask, 5).fromHome().swirl(7, 0.92f, 11);

  Node& held = carried(bench.camera, "GKP_DDG_24");
  flaskOf(held, solution, {{"YMP4", kPurple}, {"YMP3", kYellow}, {"YMP2", kWater}, {"YMP5", kPink}});
  armOn(held, 0.92f, 0.18f);
}

void underBurette(const Bench& bench, const Solution& solution) {
  Node& tile = bench.top.addChild("GKP_DDGJia", kStand + kUp * kTileTop);
  const auto model = [&](const char* name) -> Node& {
    return clickable(tile.addChild(name).hide(), kFlaskBox);
  };

  // The same marker name stands for different colours in different models: YMP3 is purple here,
  // yellow in GKP_24 and pink in the flask swirled in the hand.
  Node& swirled = model("GKP_23");
  Node& flask =
      flaskOf(swirled, solution, {{"YMP5", kPurple}, {"YMP3", kPurple}, {"YMP4", kYellow}, {"YMP2", kWater}});
  handOn(flask);
  markers(swirled, {"SHou_TS_24"});
  clip(swirled, "Swirl", 2).looping().byDefault().alongside(flask).fromHome().swirl(3, kFlaskHeight, 5);
  // When the animator is switched off in the middle of a swirl, the flask glides back upright
  // instead of stopping askew. A fifth of the offset goes each frame, leaving about a tenth after
  // ten.
  whileShown(swirled, [&flask, &animator = swirled.get<Animator>()] {
    if (!animator.enabled()) flask.local = blend(flask.local, Pose{}, 0.2f);
  });

  // The burette station finds this node's YMP3 by its path to choose how fast the acid runs, so
  // the names here and there must agree.
  Node& standing = model("GKP_24");
  flaskOf(standing, solution, {{"YMP5", kPink}, {"YMP3", kYellow}, {"YMP2", kWater}, {"YMP4", kPurple}});
  standsIn(swirled, standing);

  Node& colourless = tile.addChild("GKP_28").hide();
  flaskOf(colourless, solution, {{"Colourless", kWater}});
  // Its only marker is shown from the start, so the solution fades to clear whenever this flask
  // appears.
  colourless.child("Colourless").show();
  clickable(colourless, kFlaskBox);
  // The mesh collider has the shape of the box, and both start off, so the flask takes no clicks
  // until one of them is enabled.
  startsOff<BoxCollider>(colourless)
      .add<MeshCollider>(Shape().box(kFlaskBox.min, kFlaskBox.max).mesh())
      .setEnabled(false);
  // A flask that was taken too early is back under the burette after the next press on the stopcock.
  for (Node* back : {&swirled, &colourless}) standsIn(*back, bench.camera.child("GKP_DDG_24"));
}

void onStove(const Bench& bench, const Solution& solution) {
  Node& place = bench.top.addChild("DCL2", kStove);
  Node& heater = clickable(stove(place, {"DCL"}), {{-0.85f, 0, -0.8f}, {0.85f, 0.6f, 0.85f}});
  Node& knob = heater.child("Knob");
  Node& power =
      clickable(place.addChild("KG", knob.local.position), {{-0.4f, -0.25f, -0.3f}, {0.4f, 0.4f, 0}});
  // The knob becomes part of the switch, which stands at the same spot with the click box.
  knob.setParent(power);
  pointerHand(place, "SHou_TS_DCL", kUp * 0.65f);
  for (const char* name : {"SHou_TS_DCL2", "SHou_TS_DCL3"})
    pointerHand(place, name, power.local.position + Vec3{0, 0.27f, -0.12f});

  Node& flask = clickable(conicalFlask(place, {"GKP_DCL", kUp * kStoveTop}), kFlaskBox).hide();
  auto& liquid = pourInto(flask).get<MeshRenderer>();
  // Here the colour flows the other way: the liquid on the stove sets the shared one, so the next
  // flask starts from what heating has left.
  whileShown(flask, [solution, &liquid] { *solution = liquid.material.color; });
  bubbles(flask, {"pp2", kUp * 0.05f}, 0.3f, 0.29f).hide();
  drawnWhile(steam(place, {"Yan", kUp * (kStoveTop + kFlaskHeight - 0.1f)}).hide(),
             [&flask] { return flask.active(); });
  Node& glow = accompanies(heater.child("Glow"), flask.addChild("Plane_JRZ").hide());
  // The knob follows the glow: it turns towards -120 degrees while the plate glows and back to 0
  // otherwise, by 15 % of the rest each frame.
  whileShown(knob, [&knob, &glow] {
    knob.local.rotation = blend(knob.local.rotation, turn(glow.active() ? -120 : 0, kForward), 0.15f);
  });
  flask.add<alkalinity::GKP_DCL>().setEnabled(false);
  place.add<alkalinity::cube>().mmm = liquid;
  startsOff<alkalinity::cube>(place);
  closeUp(bench, "Camera_DCL", {kStove + kUp * 0.95f, 4.2f, 16}).add<alkalinity::Camera_DCL>();
}

void wasteBin(const Bench& bench) {
  Node& place = bench.top.addChild("FY2", kBin);
  // It stays in sight for its close-up, although the rules switch its renderer off.
  Node& bin = place.addChild("FY_G");
  // The child returned here stays empty. The bucket hangs from `bin` itself, so switching the
  // renderer does not affect it.
  switchable(bin);
  wasteBucket(bin, {"Bucket"});
  clickable(bin);
  pointerHand(bench.pointers, "SHou_TS_LJT", kBin + kUp * (kBucketHeight + 0.1f));
  closeUp(bench, "Camera_HYG", {kBin + kUp * 2.7f, 7.2f, 14});

  Node& display = place.addChild("FYT_GKP1_2_1").hide();
  Node& flask = conicalFlask(display, {"GKP2_2", {1.1f, 1.2f, -0.6f}});
  handOn(flask);
  Node& waste = pourInto(flask, {.name = "YMP__GKP123", .color = kPurple});
  markers(flask, {"YMP__GKP123 (1)"});
  outflow(bench, display, "Particle System_water_Dao2 (1)", flask.child("Lip"), 0.4f, kPurple);
  // The lip is the point that is placed, so the flask tips about it: to 50 degrees on the way,
  // then to 115 over the bin, where it empties.
  whenSwitchedOn(flask, "Pour", 1.5f)
      .moveTo(Place(0.2f, 1.9f, 0).leaning(50).withIts("Lip"))
      .moveTo(Place(0.1f, 1.7f, 0).leaning(115).withIts("Lip"))
      .draining(waste, 1, 0.7f);
  // The sample on the desk disappears as the pouring begins. It is looked up by path, so onDesk()
  // must have run.
  onShown(display, [&sample = bench.top.child("GKP/YMP__GKP")] { sample.hide(); });
}

}  // namespace

void flaskStation(const Bench& bench) {
  const auto solution = std::make_shared<Color>(kWater);
  onDesk(bench);
  // This must come before underBurette(), which looks up the carried flask GKP_DDG_24 under the
  // camera.
  inHand(bench, solution);
  underBurette(bench, solution);
  onStove(bench, solution);
  wasteBin(bench);
}

}  // namespace waterlab::scenes::total_alkalinity
