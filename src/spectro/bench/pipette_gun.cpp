/*
 * Runs the pipette gun: its volume display, its button, and the tips with their box. The volume is
 * set in the close-up, aspirate draws it into the tip, and dispense adds it to the tube in use.
 * Both report only after their stroke, so the rules of the step see the finished result.
 */
#include "spectro/bench/pipette_gun.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "spectro/bench/camera.h"
#include "spectro/bench/vessels.h"

namespace waterlab::spectro {
namespace {

// Leaves KG1 alone, so a caller that has switched zooming off must restore it.
void backToTheBench(maxCamera& camera, const Ref<Node>& target) {
  camera.targetTO = target;
  camera.minDistance = 5;
  camera.desiredDistance = 12;
  camera.yDeg = 5;
  camera.KG = true;
}

}  // namespace

void YiYeQiang::onMouseDown() {
  if (!KG) report();
  KG = true;
}

void YiYeQiang::update() {
  int rest = RongLiangSpeed;
  // Digits run from the units upwards: 250 fills them with 0, 5, 2 and then zeros.
  for (const Ref<TextMesh>& digit : digits)
    digit->setText(std::to_string(std::exchange(rest, rest / 10) % 10));
}

void YiYeQiangSpeed::start() {
  // Remembered as the target to return to when the close-up is left.
  ManCameTo = ASS.MainCame->targetTO;
  close();
}

void YiYeQiangSpeed::setOpen(bool open) {
  KG = open;
  ButtonZuo->setActive(open);
  ButtonYou->setActive(open);
  setClickable(*GBYYQAnNiu, open);
}

void YiYeQiangSpeed::close() { setOpen(false); }

void YiYeQiangSpeed::onMouseDown() {
  setOpen(true);
  ASS.MainCame->targetTO = TrageTo;
}

void YiYeQiangSpeed::update() {
  if (!KG) return;
  maxCamera& camera = *ASS.MainCame;
  camera.KG = false;
  camera.minDistance = camera.desiredDistance = 2;
  // Only scrolling backwards leaves the close-up, and it discards the volume that was set.
  if (input().mouseScrollWheel() >= 0) return;
  close();
  ASS.GBYiYeQiang->drawn = ASS.GBYiYeQiang->RongLiangSpeed = 0;
  backToTheBench(camera, ManCameTo);
}

void YYQAnNiu::onMouseDown() {
  const YiYeQiang& gun = *ASS.GBYiYeQiang;
  if (gun.RongLiangSpeed != 0 && gun.BooLGuan) startRoutine(dispense());
  const std::optional<Solution> solution = solutionOf(ASS.BuShu);
  for (int number = 1; solution && number <= kTubes; ++number) {
    const BiSeGuan& tube = *ASS.GBBiXueGuan[number - 1];
    if (!tube.CaoZuo) continue;
    const BiSeGuan::Amount& amount = tube.amounts[*solution];
    // Reaching the target exactly is allowed: with 300 added and a target of 500, 200 passes and
    // 300 is refused.
    if (amount.added + float(gun.RongLiangSpeed) > amount.target)
      ASS.setNotice(hint::kOverQuota);
    else if (gun.RongLiangSpeed != 0 && gun.BoolPing)
      startRoutine(aspirate(number));
  }
}

// The arrows go at once, or the volume could be changed with the liquid already in the tip.
Routine YYQAnNiu::stroke() {
  GBShuJu->close();
  setClickable(*GBShuJu, false);
  play(node(), "YiYeQiang_AnNiu");
  co_await seconds(2.1f);
}

Routine YYQAnNiu::aspirate(int tube) {
  maxCamera& camera = *ASS.MainCame;
  // Copied before the wait, so the tip gets the volume that was set at the press.
  const int volume = ASS.GBYiYeQiang->RongLiangSpeed;
  camera.KG = camera.KG1 = false;
  camera.setEnabled(false);
  ASS.setNotice("");
  co_await stroke();
  ASS.TiShi(hint::pipetteInto(tube));
  ASS.GBYiYeQiang->drawn = volume;
  // Enabling runs Init, which takes distance and angles from the pose, so backToTheBench must
  // follow it.
  camera.setEnabled(true);
  camera.KG1 = true;
  backToTheBench(camera, TrageTo);
  report();
}

Routine YYQAnNiu::dispense() {
  co_await stroke();
  const std::optional<Solution> solution = solutionOf(ASS.BuShu);
  for (const Ref<BiSeGuan>& tube : ASS.GBBiXueGuan) {
    if (!solution || !tube->CaoZuo) continue;
    // The exchange empties the tip, so its volume is counted once; a further tube in use would get
    // 0.
    tube->amounts[*solution].added += float(std::exchange(ASS.GBYiYeQiang->drawn, 0));
    ASS.TiShi(hint::takeBottle(ASS.experiment, *solution));
  }
  report();
}

void XiTou::onMouseDown() {
  // KG is set by the first press, so more presses during the throw do not start it again.
  if (!std::exchange(KG, true)) startRoutine(throwAway());
}

Routine XiTou::throwAway() {
  auto& model = node().get<MeshRenderer>();
  model.setEnabled(false);
  thrown->show();
  co_await seconds(2.1f);
  thrown->hide();
  setClickable(*HeZi, true);
  // Restored before the node is hidden, so the tip is visible when it is next shown.
  model.setEnabled(true);
  node().hide();
}

Routine XiTouHeZi::turnOver() {
  const bool opens = !KG;
  setClickable(node(), false);
  // The tip is out of reach from the start of closing. Afterwards either the tip or the box is
  // made clickable, depending on whether the box is open.
  if (!opens) setClickable(*GBXiTou, false);
  runState(node(), "GZ", opens ? 1 : -1);
  co_await seconds(1.1f);
  node().get<Animator>().setEnabled(false);
  KG = opens;
  setClickable(opens ? *GBXiTou : node(), true);
}

}  // namespace waterlab::spectro
