/*
 * Builds the burette's part of the titration: washing it, filling it with acid, clamping it,
 * letting it drip and reading it. The burette exists as many separate models, one for each place
 * or action, and showing one starts its animation and often hides the one it replaces. The clamped
 * model is the hub: the carried and returned ones take its place for a while, and the reading
 * close-up hides its parts. The level of the acid is a height above the burette's tip, which is
 * the origin of each model.
 */
#include "alkalinity/close_ups.h"
#include "alkalinity/effects.h"
#include "engine/text/print.h"
#include "scenes/alkalinity/stoppers.h"
#include "scenes/labware/bottles.h"
#include "scenes/labware/burettes.h"
#include "scenes/labware/flows.h"
#include "scenes/labware/sink.h"

namespace waterlab::scenes::total_alkalinity {
namespace {

// The burette is filled to zero and not refilled: 1000 × 0.01000 × 12.40 ÷ 50.00 = 2.48 mmol/L.
constexpr float kFirstReading = 2.10f, kLastReading = 12.40f;

const Reagent kHydrochloricAcid{"盐酸\n标准溶液"};
constexpr float kTube = 0.095f;
constexpr Vec3 kClamped{0, kClampedTipHeight, 0};
constexpr Vec3 kCarried{2.9f, 0.6f, -3.6f};      // The tip, from the stand, while the rig faces the stand.
constexpr Vec3 kOverBasin{-0.1f, -0.2f, -0.5f};  // The tip, from the sink.
constexpr Bounds kTubeBox{{-0.4f, 0.88f, -0.3f}, {0.4f, kBuretteLength, 0.3f}};

// This is the height of the surface when the fill is 1. Being a reference, it can be assigned to
// move the level, while the fill runs from empty up to it.
float& surfaceOf(Node& liquid) { return liquid.get<MeshRenderer>().material.level.fullHeight; }

Node& heldBurette(Node& parent, const Spot& spot) {
  Node& burette = acidBurette(parent, spot).hide();
  handOn(burette, Side::Left);
  return burette;
}

void whiteCard(Node& parent, float height) {
  // The sheet reaches 0.5 above and below `height`, and lies 0.13 behind the axis as seen by the
  // student at -z. It is unlit, so the scale stands out against an even white.
  static const MeshPtr card =
      Shape().paint(matt(0xffffff)).sheet({-0.3f, -0.5f, 0.13f}, kRight * 0.6f, kUp).mesh();
  parent.addChild("Card", kUp * height)
      .add<MeshRenderer>(card, Material{.shading = Shading::Unlit})
      .castsShadow = false;
}

void stand(const Bench& bench, Node& place) {
  // A right click anywhere low on the stand means its base.
  Node& base = clickable(standBase(place, {"DDG_GKP"}), {{-0.95f, 0, -0.95f}, {0.95f, 0.2f, 0.95f}});
  // A thin plate behind the rod, reaching up to 3.3, where the rod's own box begins. Lying at the
  // back, it does not cover what stands in front of it.
  base.add<BoxCollider>(Bounds{{-0.95f, 0, 0.52f}, {0.95f, 3.3f, 0.6f}});
  clickable(standRod(place, {"DDJ"}),
            {kRodOffset + Vec3{-0.2f, 3.3f, -0.1f}, kRodOffset + Vec3{0.3f, kRodHeight, 0.1f}});
  Node& clamp = clickable(buretteClamp(place, {"JiaZi"}), {{-0.5f, 3.4f, -0.4f}, {1, 4.1f, 0.7f}});
  clip(clamp, "Open", 0.5f).when("Yes", true, "Closed").alongside(clamp.child("Jaw")).turnBy(55, kUp);
  clip(clamp, "Closed", 0.1f).byDefault();
  // The jaw is open by 0.4, stays so until 1.2 and is shut again at 1.4.
  clip(clamp, "jiazi2", 1.4f)
      .alongside(clamp.child("Jaw"))
      .fromHome()
      .turnBy(55, kUp)
      .by(0.4f)
      .until(1.2f)
      .goHome();

  pointerHand(bench.pointers, "SHou_TS_DDG", kStand + Vec3{-0.15f, 4.7f, -0.2f})
      .child("Marker")
      .local.rotation = turn(70, kForward);
  pointerHand(bench.pointers, "SHou_TS_DDGJiaZi", kStand + Vec3{0.35f, 3.9f, -0.1f});
  pointerHand(bench.pointers, "SHou_TS_DDGJia", kStand + Vec3{0.62f, 4, 0.4f});
  pointerHand(bench.pointers, "SHou_TS_DDGT", kStand + Vec3{-0.3f, 0.2f, -0.4f});
  Print arrows;
  arrows.ink = rgb(0xc23b22);
  Node& turning = bench.pointers.addChild("SHou_TS_DDGCZ", kStand + Vec3{-0.85f, 2.6f, -0.5f}).hide();
  drawPrint(turning, arrows.text("关↑", {0, 0.25f}, 0.42f).text("开↓", {0, -0.25f}, 0.42f).flat());
}

Node& stopcock(Node& clamped, Node& plug) {
  // The plug's pose is read here, before it is moved under another parent below.
  Node& closed = group(clamped, {"Zhuan_DDG2", plug.local.position, plug.local.rotation}).hide();
  drawSolid(closed, plug.get<MeshRenderer>().mesh);
  // The rules read the y of its world rotation, and let it drip outside 0.4 to 0.9.
  Node& turned = clamped.addChild("Zhuan_DDG", plug.local.position);
  // Once normalised, y is 1/√2, about 0.71, which lies inside that range, so the stopcock starts
  // shut. The plug is attached only afterwards, so that this rotation does not turn it.
  turned.setRotation(glm::normalize(Quat{0, 0, 1, 1}));
  plug.setParent(switchable(turned));
  // This relies on the renderer that switchable() has just added.
  return hitOnlyWhileDrawn(clickable(turned, {{-0.55f, -0.33f, -0.33f}, {0.55f, 0.33f, 0.33f}}));
}

// The close-up has a burette of its own, whose level is that of the meniscus that the rules show.
void readingView(const Bench& bench, Node& clamped, std::initializer_list<Ref<Node>> replaced) {
  Node& burette = acidBurette(clamped, {"DDG_Camera"}).hide();
  // While the close-up's burette is shown, it takes the place of the clamped tube, stopcock and
  // acid, which would otherwise be drawn in the same spot.
  for (const Ref<Node>& part : replaced) standsIn(burette, *part);
  Node& acid = pourInto(burette);
  Node& view = closeUp(bench, "Camera__DDG", {kStand + kClamped, 1.7f, 0, 20});
  view.add<alkalinity::Camera__DDG>();
  const auto meniscus = [&](const char* name, float reading) -> Node& {
    Node& mark = burette.addChild(name, kUp * buretteHeight(reading), euler(-90, 0, 0));
    whiteCard(accompanies(burette.addChild("Behind"), mark), buretteHeight(reading));
    whileShown(mark, [&mark, &acid, &view] {
      // Readings grow downwards, so the height of 25 is the lowest that the mark may reach.
      mark.local.position.y = std::max(mark.local.position.y, buretteHeight(25));
      // The mark leads: the acid's surface is set to its height, and the camera to the same height
      // above the desk, so the meniscus stays in the middle of the view. The tip's height is added
      // because the mark is measured from the tip and the camera from the desk.
      view.local.position.y = kClampedTipHeight + (surfaceOf(acid) = mark.local.position.y);
    });
    return mark;
  };
  meniscus("AYM", kFirstReading);
  meniscus("AYM2_2", kLastReading).hide();
}

Node& clampedBurette(const Bench& bench, Node& place) {
  Node& clamped = place.addChild("didingguan_Wai_F", kClamped);
  Node& tube = clamped.addChild("didingguan_Wai");
  Node& glass = acidBurette(switchable(tube), {"Burette"});
  startsOff<BoxCollider>(hitOnlyWhileDrawn(clickable(tube, kTubeBox)));
  Node& valve = stopcock(clamped, glass.child("Stopcock"));
  switchable(clamped.addChild("DYG_ZhnuanNiu"));  // The stopcock's barrel, which is drawn with the tube.
  // It starts empty, and is filled only when the burette comes back from the sink, in carrying().
  Node& acid = liquidUnder(clamped, glass, {.name = "DX1", .fill = 0});
  readingView(bench, clamped, {tube, valve, acid});

  Node& turning =
      handAt(place, {"DDG_ShouDong", kClamped + kUp * (kValveHeight - 0.05f)}, 0.3f, Side::Left).hide();
  // The drops end 0.4 above the stand's foot. As `clamped` has its origin at the tip, the tip's
  // height is taken off.
  Node& drops = drip(clamped, "shudi__DDG",
                     {.sources = {clamped}, .downTo = 0.4f - kClampedTipHeight, .radius = 0.04f});
  drawnWhile(drops, [&turning] { return turning.active(); });
  // The lookup by path needs the flask station to have been built before this one.
  whileShown(drops, [&acid, &second = bench.top.child("GKP_DDGJia/GKP_24/YMP3")] {
    // One millilitre is the distance between the marks 0 and 1. The level falls by 0.6 mL a second
    // at first and by 2 mL a second once `second` is shown: 2.10 mL take 3.5 seconds, and the
    // further 10.30 mL about 5.2.
    const float step = (second.active() ? 2 : 0.6f) * kFrameTime * (buretteHeight(0) - buretteHeight(1));
    // The fall stops at the reading of the present titration, however long the drops go on, so the
    // level agrees with the marks in the close-up.
    surfaceOf(acid) =
        std::max(surfaceOf(acid) - step, buretteHeight(second.active() ? kLastReading : kFirstReading));
  });

  drawnWhile(handAt(place, {"XXX_YYG2_Shou256", kClamped + kUp * 1.6f}, kTube, Side::Left).hide(),
             [&collider = place.child("JiaZi").get<BoxCollider>()] { return collider.enabled(); });
  Node& opening = handAt(place, {"XXX_YYG2_Shou256_ZS", {0.75f, 3.75f, 0.3f}}, 0.2f).hide();
  clip(opening, "Press", 0.5f).when("Yes").from({1.4f, 3.6f, -0.4f}).goHome();
  return clamped;
}

void carrying(const Bench& bench, Node& clamped) {
  Node& held = bench.top.addChild("DDG_ZH", kStand + kCarried, turn(-8, kForward));
  Node& burette = standsIn(acidBurette(held, {"didingguan123"}).hide(), clamped);
  armOn(held.addChild("XXX_YYG2_Shou256123").hide(), 2.2f, kTube);
  // The camera must exist by now, which is why buretteStation() adds it before anything else.
  bench.views.child("Camera22222").get<alkalinity::Camera22222_Stricp>().didingguan123 = burette;

  Node& back = bench.top.addChild("DDG_Hui", kStand);
  Node& returned = standsIn(heldBurette(back, {"DDG_Hui2", kCarried}), clamped);
  pourInto(returned);
  // It first goes to a point 0.6 in front of the clamp, on the student's side, and then straight
  // in.
  whenShown(returned, 1.3f).fromHome().moveTo(kClamped - kForward * 0.6f).by(0.9f).moveTo(kClamped);
  // From here on the clamped burette has acid in it, at the height that surfaceOf() gives.
  onShown(returned, [&acid = clamped.child("DX1").get<MeshRenderer>()] { acid.material.setFill(1); });
  handAt(back, {"DDG_HUIQu", {0.75f, 3.75f, 0.3f}}, 0.2f).hide();
  whenShown(handAt(back, {"DDG_HUIQu2", {0.75f, 3.75f, 0.3f}}, 0.2f).hide(), 1)
      .fromHome()
      .shift({0.8f, -0.2f, -0.7f});
}

void washing(const Bench& bench) {
  Node& atTap = bench.top.addChild("DDG_ZH2_1", kSink);
  markers(atTap, {"XXX_YYG2_Shou256123"});  // Here and below, the hands are part of the burettes.
  // It is the mouth that is placed, 0.4 below the spout, and the rest of the burette follows from
  // the lean of 24 degrees.
  Node& filled = put(heldBurette(atTap, {"didingguan123__DDG_ZH2_1"}),
                     Place(kHighSpout).above(-0.4f).leaning(-24).withIts("Mouth"));
  whenShown(filled, 2).wait().filling(pourInto(filled, {.height = 3}));

  Node& basin = bench.top.addChild("shuichi2_DD", kSink);
  markers(basin, {"XXX_YYG2_Shou256__ShuiChui2"});
  Node& drained = heldBurette(basin, {"DDG_ZH2_1_1_1__ShuiChui2", kOverBasin + kUp * 0.5f});
  handAt(basin, {"DDG_ShouDong__ShuiChui2", drained.local.position + kUp * kValveHeight}, 0.3f).hide();
  outflow(bench, basin, "shudi__DDG__ShuiCHi2", drained.child("Tip"), kSinkFloor);
  whenShown(drained, 4).wait().draining(pourInto(drained, {.height = 3}), 1, 0.3f);

  // A burette with a little water in it is laid almost flat, at 86 degrees, and rolled twice, so
  // that the water wets the whole wall.
  const auto rolled = [&](Node& parent, const char* name, float seconds) -> Node& {
    Node& burette = heldBurette(parent, {name, kOverBasin + kUp * 0.5f});
    pourInto(burette, {.height = 1.8f});
    whenShown(burette, seconds).fromHome().moveTo(Place(2.6f, 1.7f, -0.9f).leaning(86)).by(0.4f).roll(2);
    return burette;
  };
  Node& book = bench.top.addChild("KongKOngKOng", kSink);
  // The frames "1" to "18" are empty, and the rolled burette is shown while one of them is.
  flipBook(book, "", 18, rolled(book, "Rolled", 1.3f));
  rolled(basin, "SXSSG__One", 2).show();

  Node& last = heldBurette(bench.top.addChild("XXDDGWX_F", kSink), {"XXDDGWX", kOverBasin + kUp * 0.5f});
  pourInto(last, {.name = "ban2", .height = 2.4f, .emptyAt = 0.655f, .fullAt = 0.805f});
  outflow(bench, last, "Running", last.child("Tip"), kSinkFloor).show();
  last.add<alkalinity::XXDDGWexo_camera>();
}

void filling(const Bench& bench, Node& place, Node& benchBottle) {
  // `place` stands at the stand, so the difference of the two spots, (14.2, 0, -0.6), brings the
  // display to the sink.
  Node& display = standsIn(place.addChild("HCI_DDG", kSink - kStand).hide(), benchBottle);
  Node& burette = heldBurette(display, {"Burette", {-1, -0.5f, -0.5f}, turn(-14, kForward)}).show();
  Node& acid = pourInto(burette);
  Node& bottle = reagentBottle(display, {"Bottle", {1.6f, 2.4f, -0.5f}}, kHydrochloricAcid);
  handOn(bottle);
  Node& running = outflow(bench, display, "Running", bottle.child("Lip"), 4.2f);
  const Place atMouth = Place(burette.child("Mouth")).above(0.18f).withIts("Lip");
  // The first pour is a rinse, the second fills it.
  const auto pours = std::make_shared<int>(0);
  // The bottle reaches the mouth at 40 degrees by 0.7 and leans to 88 by 1.1. The acid then runs,
  // and the burette fills, until 3.2, after which the bottle goes home. The counter is shared
  // because the callback may be copied.
  whenShown(bottle, 3.9f)
      .fromHome()
      .then([pours, &acid] {
        // The count is raised before the test, so the first showing gives 1 and a level of 1.8, as
        // in the rolled burettes. Each later one fills up to the zero mark.
        surfaceOf(acid) = ++*pours == 1 ? 1.8f : buretteHeight(0);
        // Without this, the second pour would begin with the fill that the first one left.
        acid.get<MeshRenderer>().material.setFill(0);
      })
      .moveTo(atMouth.leaning(40))
      .by(0.7f)
      .moveTo(atMouth.leaning(88))
      .by(1.1f)
      .show(running)
      .until(3.2f)
      .filling(acid)
      .hide(running)
      .goHome();

  Node& full = bench.top.addChild("didingguan_Wai_F2_FJ", kSink + kOverBasin);
  Node& shown = heldBurette(full.addChild("didingguan_Wai_F2").hide(), {"didingguan_Wai2"}).show();
  pourInto(clickable(shown, kTubeBox));
  whiteCard(full.addChild("AYM (1)").hide(), buretteHeight(0));
  // The view is centred on the zero mark, in front of the white card. Depth 2 replaces the 1 from
  // cameraAt(), so it is drawn over the other close-ups.
  closeUp(bench, "Camera_DDG_SC", {kSink + kOverBasin + kUp * buretteHeight(0), 5.5f, 0, 10})
      .get<Camera>()
      .depth = 2;
}

Node& acidBottle(const Bench& bench) {
  const Stopper stopper{kReagentBottleHeight, {-0.95f, 0, -0.1f}};
  Node& bottle = bench.top.addChild("A_T", kAcid).addChild("HCI");
  clickable(reagentBottle(bottle, {"HCI_BQ"}, kHydrochloricAcid),
            {{-0.48f, 0, -0.48f}, {0.48f, 1.8f, 0.48f}});
  bench.controller.CHI = "盐酸标准溶液 0.01000 mol/L";
  stopper.inBottle(bottle, "Nacl_n");
  // Upside down; its collider is tall, to stand out above whatever is put down before it.
  startsOff<BoxCollider>(
      clickable(stopper.onDesk(bottle, "YSG"), {{-0.4f, -1.3f, -0.4f}, {0.4f, 0.2f, 0.4f}}));
  pointerHand(bench.pointers, "SHou_TS_HCI", kAcid + kUp * 1.85f);
  pointerHand(bench.pointers, "SHou_TS_HCI_Gai", kAcid + stopper.restsAt + kUp * 0.5f);

  const Viewpoint near{{-0.2f, 1.2f, 0}, 3.8f, 20};
  Node& opening = bench.views.addChild("SNYS", kAcid).hide();
  asInset(bench, cameraAt(opening, "Camera", near));  // The second click on the bottle is made beside it.
  stopper.beingRemoved(opening, "Cube_005", 1.1f);
  // The hand that asks for the second click appears when the stopper's animation is hidden, not
  // before.
  onHidden(opening.child("Cube_005"), [&again = pointerHand(opening, "Again", kUp * 1.6f)] { again.show(); });
  Node& closing = bench.views.addChild("SNYS_SS", kAcid).hide();
  cameraAt(closing, "Camera", near);
  stopper.beingReplaced(closing, 1.1f);
  return bottle;
}

}  // namespace

void buretteStation(const Bench& bench) {
  closeUp(bench, "Camera22222", {kSink + Vec3{0.2f, 3, -0.3f}, 8.8f, 6})
      .add<alkalinity::Camera22222_Stricp>();
  Node& place = bench.top.addChild("DDG", kStand);
  stand(bench, place);
  // stand() must have run, since the clamped burette looks up the clamp's collider. carrying() in
  // turn needs the acid of the clamped burette.
  carrying(bench, clampedBurette(bench, place));
  washing(bench);
  // The bottle is built first, as the argument, because the pouring display takes its place on the
  // bench.
  filling(bench, place, acidBottle(bench));
}

}  // namespace waterlab::scenes::total_alkalinity
