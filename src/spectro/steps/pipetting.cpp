// The pipette gun: mounting a tip, dosing the tubes, and putting gun and bottle away.
#include "spectro/steps/controller.h"

namespace waterlab::spectro {
namespace {

// How far a tube's level offset falls when it has its amount.
float riseOf(const Experiment& experiment, Solution solution, int tube) {
  if (solution != kStandard) return 0.2f;
  // Tested before the fixed steps, so the last standard tube takes lastStandardRise even if it is
  // tube 2 or 3.
  if (tube == experiment.dosings[kStandard].lastTube) return experiment.lastStandardRise;
  return tube == 2 ? 0.1f : tube == 3 ? 0.15f : 0.2f;
}

}  // namespace

// Takes two clicks: picking up the gun frees the tip box, and a click on the box mounts the tip
// and hands over to `next`. The third reagent also needs Xitou->KG to be set.
void Controller::mountTip(Click click, Solution solution, Step next) {
  YiYeQiang& gun = *GBYiYeQiang;
  if (click.picksUpGun()) {
    moveGun(kPickUpGun, 1.1f);
    setClickable(*YiYeQiangHeZi, true);
  }
  const bool replacesTip = solution == kThirdReagent;
  if (!click.on("盒子") || !gun.KG || (replacesTip && !Xitou->KG)) return;
  TiShi(solution == kStandard ? 3.1f : 3.3f, hint::takeBottle(experiment, solution));
  moveGun(kMountTip, 3.1f);
  GuanName = experiment.dosings[solution].firstTube;
  BuShu = next;
  // With both flags down the gun is at neither bottle nor tube, the state from which pipette sends
  // it to the first bottle.
  gun.BoolPing = gun.BooLGuan = false;
  setClickable(*YiYeQiangHeZi, false);
  setClickable(*bottles[solution].cap, true);
  for (const Bottle& bottle : bottles) setClickable(*bottle.container, true);
  if (replacesTip) lockTipAndSpot();
}

// Takes one tube through its doses. BoolPing tells that the gun is at the bottle, BooLGuan that it
// is at a tube, BoolYeTi() that it holds liquid. A gun emptied at the tube goes back for more
// while `added` is below `target`; once they are equal, a click on the open bottle moves on to the
// next tube.
void Controller::pipette(Click click, Solution solution, int number) {
  const Dosing& dosing = experiment.dosings[solution];
  const YiYeQiang& gun = *GBYiYeQiang;
  const BiSeGuan::Amount& amount = tube(number).amounts[solution];
  const bool onOpenBottle = click.on(dosing.bottle) && bottles[solution].container->Bool_GaiZi;
  const bool emptiedAtTube = gun.BooLGuan && !gun.BoolYeTi();
  tube(number).CaoZuo = true;

  if (onOpenBottle && !gun.BooLGuan && !gun.BoolPing) {
    gunToFirstBottle(solution);
  } else if (click.on("按钮") && gun.BoolPing && number == dosing.firstTube) {
    for (const Ref<BiSeGuan>& each : GBBiXueGuan) setClickable(*each, true);
  } else if (click.on(tube(number)) && gun.BoolPing && gun.BoolYeTi() && isOpen(number)) {
    gunToTube(solution, number);
  } else if (emptiedAtTube && amount.added < amount.target && onOpenBottle) {
    gunBackToBottle(solution, number);
  } else if (emptiedAtTube && amount.added == amount.target && (onOpenBottle || number == dosing.lastTube)) {
    tube(number).level() -= riseOf(experiment, solution, number);
    tube(number).CaoZuo = false;
    // After the last tube a click anywhere will do, as no further portion is fetched.
    if (number == dosing.lastTube) return finishPipetting(solution);
    // `number` is a copy and still names the tube where the gun stands: coming from tube 3,
    // GuanName is now 4 while clipFromTube gets 3.
    tube(++GuanName).CaoZuo = true;
    gunBackToBottle(solution, number);
  }
}

void Controller::gunToFirstBottle(Solution solution) {
  const Dosing& dosing = experiment.dosings[solution];
  TiShi(dosing.firstHintDelay, hint::setVolume());
  GBYiYeQiang->BoolPing = true;
  if (dosing.movesBottle()) startRoutine(moveBottle(solution, false));
  moveGun(dosing.firstGunClip, dosing.firstMoveTime);
  // Without tipTintedAfter the tip is not recoloured. Otherwise it is tinted at the bottle and
  // cleared at the tube; firstTubeTintsReversed swaps the two for the first tube.
  if (dosing.tipTintedAfter)
    startRoutine(dosing.firstTubeTintsReversed ? CaiZhi(0.3f, false) : CaiZhi(*dosing.tipTintedAfter, true));
}

void Controller::gunToTube(Solution solution, int number) {
  const Dosing& dosing = experiment.dosings[solution];
  TiShi(3.3f, hint::dispense());
  GBYiYeQiang->BooLGuan = true;
  GBYiYeQiang->BoolPing = false;
  moveGun(dosing.clipToTube(number), 3.1f);
  const bool tinted = dosing.firstTubeTintsReversed && number == dosing.firstTube;
  if (dosing.tipTintedAfter) startRoutine(CaiZhi(tinted ? 3.2f : 0.3f, tinted));
}

void Controller::gunBackToBottle(Solution solution, int number) {
  const Dosing& dosing = experiment.dosings[solution];
  TiShi(3.3f, hint::setVolume());
  GBYiYeQiang->BooLGuan = false;
  GBYiYeQiang->BoolPing = true;
  moveGun(dosing.clipFromTube(number), 3.1f);
  if (dosing.tipTintedAfter) startRoutine(CaiZhi(3.2f, true));
}

void Controller::finishPipetting(Solution solution) {
  // Indexed by solution, so the order has to follow the values of the enumerators.
  constexpr Step kNext[] = {Step::PutAwayStandard, Step::PutAwaySecondReagent, Step::PutAwayThirdReagent};
  YiYeQiang& gun = *GBYiYeQiang;
  BuShu = kNext[solution];
  // From here GuanName counts the stages of putting away. beginWater and putDownGun turn it back
  // into a tube number.
  GuanName = 1;
  TiShi(hint::putAway(experiment, solution));
  gun.BooLGuan = false;
  gun.BoolPing = solution != kSecondReagent && experiment.dosings[solution].movesBottle();
  if (solution != kThirdReagent) gun.KG = false;
  if (solution == kSecondReagent) gun.setEnabled(false);
  if (solution != kStandard) tube(1).CaoZuo = true;
}

// If the bottle was moved, four stages have to follow in order: bottle back, Line33, gun, spot. If
// it stayed in place, GuanName plays no part.
void Controller::putAwayStandard(Click click) {
  YiYeQiang& gun = *GBYiYeQiang;
  const bool onSpot = click.on("位置") && gun.KG;
  if (!experiment.dosings[kStandard].movesBottle()) {
    if (click.picksUpGun()) moveGun(kGunToBin, 2.1f);
    if (onSpot) layGunDown();
    if (click.on("Line33")) beginWater();
  } else if (GuanName == 1 && click.on("桌子")) {
    startRoutine(moveBottle(kStandard, true));
    GuanName = 2;
  } else if (GuanName == 2 && click.on("Line33")) {
    TiShi(hint::kPutGunDown);
    gun.KG = false;
    GuanName = 3;
  } else if (GuanName == 3 && click.picksUpGun()) {
    moveGun(kGunToBin, 2.1f);
    GuanName = 4;
  } else if (GuanName == 4 && onSpot) {
    layGunDown();
    beginWater();
  }
}

void Controller::putAwayReagent(Click click, Solution solution, Step next) {
  if (GuanName == 1 && click.on("桌子")) {
    startRoutine(moveBottle(solution, true));
    GuanName = 2;
  } else if (GuanName == 2 && click.on("Line33")) {
    GBYiYeQiang->setEnabled(true);
    GBYiYeQiang->KG = false;
    GuanName = 3;
  } else if (GuanName == 3 && click.picksUpGun()) {
    Xitou->KG = false;
    Xitou->HeZi->KG = false;  // A press at the wrong moment may have used the spot up.
    // The spot takes clicks if the gun is to be laid down next; before any other step it stays
    // locked.
    setClickable(*Xitou->HeZi, next == Step::PutDownGun);
    moveGun(kGunToBin, 2.1f);
    BuShu = next;
  }
}

void Controller::putDownGun(Click click) {
  if (!click.on("位置") || !GBYiYeQiang->KG) return;
  TiShi(1.5f, hint::shake(1));
  layGunDown();
  GBYiYeQiang->KG = false;
  GBYiYeQiang->setEnabled(false);
  GuanName = 1;
  BuShu = Step::Shaking;
  armCap(1);
}

void Controller::layGunDown() {
  moveGun(kPutDownGun, 1.1f);
  setClickable(*bottles[kStandard].cap, true);
}

// Clears the marks of past presses along with the clickability, so that an earlier press cannot
// count in a later step.
void Controller::lockTipAndSpot() {
  Xitou->KG = Xitou->HeZi->KG = false;
  setClickable(*Xitou, false);
  setClickable(*Xitou->HeZi, false);
}

void Controller::beginWater() {
  lockTipAndSpot();
  GuanName = 1;
  BuShu = Step::Water;
  TiShi(hint::pipetteInto(1));
}

Routine Controller::MoveToPosition(int clip, float time) {
  return busy(GBYiYeQiang->node(), gunClip(clip), time);
}

Routine Controller::CaiZhi(float time, bool tinted) {
  co_await seconds(time);
  Xitou->node().get<MeshRenderer>().material = tinted ? MateN : MateT;
}

// To the place for pipetting, leaving its cap behind; or back to it.
Routine Controller::moveBottle(Solution solution, bool back) {
  const Bottle& bottle = bottles[solution];
  const Dosing& dosing = experiment.dosings[solution];
  const std::string& clip = back ? dosing.clipBack : dosing.clipOut;
  // The bottle travels uncapped both ways. On the way back the cap returns, clickable again, after
  // the clip has ended.
  bottle.cap->hide();
  bottle.capOnTable->show();
  co_await busy(bottle.container->node(), clip, 1);
  if (!back) co_return;
  setClickable(bottle.cap->show(), true);
  bottle.capOnTable->hide();
}

}  // namespace waterlab::spectro
