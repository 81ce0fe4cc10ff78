// The pipette gun with its tips, and the three bottles that it draws from.
#include "engine/physics/collider.h"
#include "scenes/labware/comparison_tubes.h"
#include "scenes/labware/flows.h"
#include "scenes/labware/pipette_guns.h"
#include "scenes/spectro/stations.h"
#include "scenes/widgets/theme.h"

namespace waterlab::scenes::photometry {
namespace {

using spectro::gunClip;
using spectro::setClickable;

// Ground points in the coordinates of the preparing group, where the bench top is at height 0.
// Clips add their own heights to them.
constexpr Vec3 kBin{-6.55f, 0, -0.2f};
constexpr Vec3 kTipBox{-5.35f, 0, -2};
constexpr Vec3 kGunRest{-3.15f, 0, -2.2f};
constexpr Vec3 kPipettingPlace{-2.3f, 0, -0.7f};
constexpr Vec3 kCapAside{0.5f, 0, -0.9f};  // Clear of the open lid of the tip box.
constexpr float kTravelHeight = 2.55f;     // Of the tip's point.
// A step comes after each 0.06 s held, so that an ordinary click of about a tenth of a second makes one.
constexpr float kArrowHoldPeriod = 0.06f;

// Names the place that the child "Tip" is to reach, not the gun's own origin, so heights in the
// clips are those of the tip's point. The y of `ground` is ignored: pointAt(kTipBox, 0.8f) means
// (-5.35, 0.8, -2).
Place pointAt(Vec3 ground, float height) {
  return Place(ground.x, height, ground.z).upright().withIts("Tip");
}

// Sets up one bottle with its cap and a second, hidden stopper on the table, and enters all three
// in the controller under the solution's index. A bottle gets clips for moving only if its dosing
// says that it moves.
void reagent(const Stage& stage, spectro::Solution solution) {
  const spectro::Dosing& dosing = stage.assay.rules.dosings[solution];
  const Reagent& contents = stage.assay.reagents[solution];
  const Vec3 home = reagentPlace(solution);
  Node& bottle = reagentBottle(stage.preparing, facingStudent(dosing.bottle, home), contents);
  clickable(bottle, {{-0.5f, 0, -0.45f}, {0.5f, kReagentBottleHeight - 0.15f, 0.45f}});
  // Also adds the RongYei component to the bottle, which is fetched a few lines below; the cap
  // therefore has to be made before the entry in rules.bottles.
  Node& cap = removableCap(stage, bottle, "Line33", spectro::GaiZi::kOnBottle, kCapAside, contents.glass);
  // Upside down where the removed cap comes to rest, raised by the head's height so that it stands
  // on the bench.
  const Spot onTable{"CapOnTable", home + kCapAside + kUp * kStopperHead, turn(180, kForward)};
  stage.rules.bottles[solution] = {bottle.get<spectro::RongYei>(), cap,
                                   groundStopper(stage.preparing, onTable, contents.glass).hide()};
  if (!dosing.movesBottle()) return;
  clip(bottle, dosing.clipOut, 0.65f).take().carryTo(Place(kPipettingPlace).upright(), 1).letGo();
  clip(bottle, dosing.clipBack, 0.95f).take().goHome(1).letGo();
}

void tips(const Stage& stage, Node& gun) {
  spectro::Controller& rules = stage.rules;
  wasteBin(stage.preparing, facingStudent("垃圾桶", kBin));
  // The box starts without a working press box, while its lid can be pressed at once. The clip
  // that takes the gun to the bin sets the box's state again.
  Node& box =
      clickableLater(tipBox(stage.preparing, {"盒子", kTipBox}), {{-0.62f, 0, -0.5f}, {0.62f, 0.66f, 0.42f}});
  box.add<spectro::TongYong>(rules);
  Node& lid = clickable(box.child("Lid"), {{-0.55f, 0, -0.8f}, {0.55f, 0.2f, 0}});
  lid.add<spectro::XiTouHeZi>().GBXiTou = box;
  clip(lid, "GZ", 0.9f).turnBy(195, kRight);  // Right down, out of the way of the labels behind it.
  rules.YiYeQiangHeZi = box;
  rules.YiYeQiangHeZiGZ = lid;

  Node& tip = clickableLater(gunTip(gun, {"吸头"}), {{-0.35f, -0.65f, -0.35f}, {0.35f, 0.3f, 0.35f}}).hide();
  // Both start from the tip's first material. Only MateN is then tinted, so MateT keeps the look
  // that the tip has now.
  rules.MateT = rules.MateN = tip.get<MeshRenderer>().material;
  rules.MateN.color = rgb(0x4f94e0, 0.6f);
  rules.Xitou = tip.add<spectro::XiTou>();
  // Every throw arms the spot, also when the gun is to get a new tip, or is down already.
  const auto gunIsToBePutDown = [&rules] {
    // This reads HeZi, which is assigned only by the statement that receives the lambda. That
    // works because placeMarker stores the test for later and does not call it during building.
    return rules.BuShu == spectro::Step::PutDownGun ||
           (rules.BuShu == spectro::Step::PutAwayStandard && !rules.Xitou->HeZi->KG);
  };
  rules.Xitou->HeZi =
      placeMarker(stage.preparing, {"位置", kGunRest}, {2.9f, 1}, "移液枪放这里", gunIsToBePutDown)
          .add<spectro::WeiZhi>(rules);
  // A second tip does the falling. It belongs to the preparing group and not to the gun, so the
  // gun's movements do not carry it along; the clip starts it where the gun's own tip is.
  Node& thrown = gunTip(stage.preparing, {"ThrownTip"}).hide();
  whenShown(thrown, 0.7f).from(tip).moveTo(Place(kBin + kUp * 0.65f).leaning(20));
  rules.Xitou->thrown = thrown;
}

// The two arrows lie under the gun's screen, clear of the data panel.
Node& volumeArrow(const Stage& stage, bool left) {
  // The right arrow is shifted by 130 for a width of 116, which leaves a gap of 14 between them.
  const Placement placement{{0.5f, 0.5f}, {left ? 0 : 130, -222}, {116, 84}};
  Node& arrow = button(stage.canvas, left ? "VolumeUp" : "VolumeDown", placement,
                       left ? "◀\n增加" : "▶\n减少", Emphasis::Strong)
                    .node();
  // The component works on the gun's state, so GBYiYeQiang must be set before any arrow is made.
  auto& repeat = arrow.add<spectro::UIRongLiang>(*stage.rules.GBYiYeQiang);
  repeat.Zuo = left;
  repeat.You = !left;
  repeat.delay = kArrowHoldPeriod;
  return arrow.hide();
}

void screenAndPlunger(const Stage& stage, Node& gun) {
  spectro::YiYeQiang& state = *stage.rules.GBYiYeQiang;
  Node& screen =
      clickableLater(gun.addChild("屏幕", kGunScreen), {{-0.36f, -0.4f, -0.2f}, {0.36f, 0.3f, 0.4f}});
  // The four digits stand at 0.147, 0.049, −0.049 and −0.147 along kRight, evenly about the middle
  // of the screen, with index 0 at the kRight end.
  for (int place = 0; place < 4; ++place)
    state.digits[place] = screen.addChild("Digit", kRight * (0.147f - 0.098f * float(place)))
                              .add<TextMesh>("0", 0.18f, rgb(0x10181e));
  Node& plunger = clickable(gunPlunger(gun, "按钮"), {{-0.36f, 2.1f, -0.3f}, {0.36f, 2.8f, 0.3f}});

  auto& closeUp = screen.add<spectro::YiYeQiangSpeed>(stage.rules);
  closeUp.TrageTo = gun.addChild("ScreenView", {-0.13f, 1.88f, -0.25f});
  closeUp.ButtonZuo = volumeArrow(stage, true);
  closeUp.ButtonYou = volumeArrow(stage, false);
  closeUp.GBYYQAnNiu = plunger;
  auto& stroke = plunger.add<spectro::YYQAnNiu>(stage.rules);
  stroke.GBShuJu = closeUp;
  // The target is read from the overview here, while that still holds the preparing view;
  // followTheWork gives the overview another view later.
  stroke.TrageTo = stage.overview.view.target;

  Node& liquid = pourInto(gun.child("吸头"), {.color = rgb(0x3f8fd8, 0.9f), .fill = 0});
  Node& drops = drip(stage.preparing, "Drops", {.sources = {gun.child("Tip")}, .downTo = 0.2f});
  Material& contents = liquid.get<MeshRenderer>().material;
  // One clip serves both directions of flow. On the way down, BooLGuan empties the tip and lets
  // drops fall; on the way back, BoolPing fills it, so halfway up the fill is 0.5, and without it
  // the tip stays empty. The names captured by reference are themselves references to scene
  // objects or their parts, so they outlast this function; a plain local would not.
  clip(plunger, "YiYeQiang_AnNiu", 2)
      .lower(0.2f)
      .meanwhile([&](float progress) {
        if (state.BooLGuan) contents.setFill(1 - progress);
        drops.setActive(state.BooLGuan && progress < 1);
      })
      .by(1.1f)
      .goHome()
      .meanwhile([&](float progress) { contents.setFill(state.BoolPing ? progress : 0); });
}

// The end of each clip makes clickable what is needed there. Clips can be cut short, and a tip that was
// thrown late takes the new one with it, so every clip that needs a tip shows it.
void gunClips(const Stage& stage, Node& gun) {
  // The box and lid come from the controller and the tip is looked up in the gun, so tips() must
  // have run.
  Node &tip = gun.child("吸头"), &box = *stage.rules.YiYeQiangHeZi, &lid = *stage.rules.YiYeQiangHeZiGZ;
  const auto arm = [](Node& part) { return [&part] { setClickable(part, true); }; };
  const Place ready = pointAt(kGunRest + Vec3{0.9f, 0, 0.4f}, 2.15f);  // Seen above the bottles, not in one.
  clip(gun, gunClip(spectro::kPickUpGun), 1).take().carryTo(ready, 0.2f);
  clip(gun, gunClip(spectro::kMountTip), 3)
      .then([&lid] {
        // If the lid can still be pressed it has not been opened, so the clip calls its press
        // handler before the gun comes down.
        if (spectro::isClickable(lid)) lid.get<spectro::XiTouHeZi>().onMouseDown();
      })
      .carryTo(pointAt(kTipBox, 0.8f), 0.2f)
      .by(1.1f)
      .moveTo(pointAt(kTipBox, -0.1f))
      .by(1.7f)
      .show(tip)
      .moveTo(pointAt(kTipBox, 0.8f))
      .by(2.2f)
      .moveTo(ready)
      .show(tip);
  // The tip becomes clickable only when the gun hangs over the bin. The step is read when the clip
  // gets there, not while building: the tip box is switched on at ThirdTip and off at any other
  // step.
  clip(gun, gunClip(spectro::kGunToBin), 2)
      .show(tip)
      .lift(0.8f)
      .by(0.4f)
      .carryTo(pointAt(kBin, kWasteBinHeight + 0.35f), 0.5f)
      .then(arm(tip))
      .then([&rules = stage.rules, &box] { setClickable(box, rules.BuShu == spectro::Step::ThirdTip); });
  clip(gun, gunClip(spectro::kPutDownGun), 1).goHome(0.5f).letGo();

  for (spectro::Solution solution : spectro::kSolutions) {
    const spectro::Dosing& dosing = stage.assay.rules.dosings[solution];
    // Has to agree with reagent(): a bottle that moves is met at the pipetting place, any other
    // where it stands.
    const Vec3 bottle = dosing.movesBottle() ? kPipettingPlace : reagentPlace(solution);
    // Shared ending of the clips that go to a bottle: hover above it, then lower the point from
    // 1.9 to 0.75, then make the screen clickable. The hover lasts until 72% of the length, which
    // is 2.16 s of a 3 s clip.
    const auto dip = [&](Motion motion, float length) {
      motion.carryTo(pointAt(bottle, 1.9f), 0.3f).by(0.72f * length).moveTo(pointAt(bottle, 0.75f));
      motion.show(tip).then(arm(gun.child("屏幕")));
    };
    dip(clip(gun, gunClip(dosing.firstGunClip), dosing.firstMoveTime).show(tip), dosing.firstMoveTime);
    for (int number = dosing.firstTube; number <= dosing.lastTube; ++number) {
      const Vec3 tube = kRack + rackPlace(number);
      // Straight up, across at travel height, then down: the point has to clear the bottle and the
      // glass between them. The plunger becomes clickable only over the tube.
      clip(gun, gunClip(dosing.clipToTube(number)), 3)
          .moveTo(pointAt(bottle, kTravelHeight))
          .moveTo(pointAt(tube, kTravelHeight))
          .by(2.3f)
          .moveTo(pointAt(tube, 1.8f))
          .then(arm(gun.child("按钮")));
      // Every tube has a way back, the last one included, and each ends in the bottle with the
      // screen clickable again.
      dip(clip(gun, gunClip(dosing.clipFromTube(number)), 3).moveTo(pointAt(tube, kTravelHeight)).by(0.6f),
          3);
    }
  }
}

}  // namespace

// The order matters: the gun's state must be in the controller before the tips and arrows are
// made, and the clips come last because they look up parts made by the others.
void pipettingStation(const Stage& stage) {
  for (spectro::Solution solution : spectro::kSolutions) reagent(stage, solution);
  Node& gun = pipetteGun(stage.preparing, {"移液枪", kGunRest + Vec3{-1.05f, 0.17f, 0}, turn(-88, kForward)});
  // Multiplying from the left turns the gun about its parent's axis after it has been laid down,
  // not about its own tilted one.
  gun.local.rotation = turn(60, kRight) * gun.local.rotation;  // It lies on its back.
  clickable(gun, {{-0.34f, 0.3f, -0.3f}, {0.34f, 2.05f, 0.3f}});
  stage.rules.GBYiYeQiang = gun.add<spectro::YiYeQiang>(stage.rules);
  tips(stage, gun);
  screenAndPlunger(stage, gun);
  gunClips(stage, gun);
}

}  // namespace waterlab::scenes::photometry
