#include "spectro/bench/spectrophotometer.h"

#include "spectro/bench/camera.h"

namespace waterlab::spectro {
namespace {

void leaveCloseUp(maxCamera& camera, const Ref<Node>& target, float distance) {
  camera.KG = camera.KG1 = true;
  camera.aim({.target = target, .distance = distance, .minDistance = 5, .pitch = 27});
}

}  // namespace

void AnNiu::Shang() {
  if (Seep <= 1099) turnBy(1);
}

void AnNiu::Xia() {
  if (Seep >= 331) turnBy(-1);
}

void AnNiu::turnBy(int steps) {
  Seep += 2 * steps;
  Zhuan->rotateInWorld(float(-steps), kUp);
}

void AnNiu::onMouseDown() {
  maxCamera& camera = *ASS.MainCame;
  KG = !KG;
  Zuo->setActive(KG);
  You->setActive(KG);
  for (const Ref<Node>& object : GuanBi) setClickable(*object, !KG);
  if (KG) {
    camera.aim({.target = Targetto, .distance = 1, .minDistance = 1, .pitch = 90, .maxPitch = 90});
    callLater(1, [this] { LaunchProjectile(); });
  } else {
    stopRoutines();  // A close-up that is left within its first second must not hold the bench view still.
    camera.setEnabled(true);
    report(false);
    leaveCloseUp(camera, ManCameTo, 6);
  }
}

void AnNiu::LaunchProjectile() { ASS.MainCame->setEnabled(false); }

void Cameto::onMouseDown() {
  maxCamera& camera = *ASS.MainCame;
  KG = !KG;
  for (const Ref<Node>& object : GuanBi) setClickable(*object, !KG);
  // A wavelength that was set early still has to be confirmed with the knob.
  setClickable(*knob, !KG && (knob->Seep != ASS.experiment.wavelength || ASS.awaitsWavelength()));
  if (!KG) return leaveCloseUp(camera, ManCameTo, 7);
  camera.KG = camera.KG1 = false;
  camera.aim({.target = Targetto, .distance = 2, .minDistance = 1, .pitch = 30, .maxPitch = 90});
}

// The steps may free the knob meanwhile, but its close-up cannot be opened from this one.
void Cameto::update() {
  if (KG) setClickable(*knob, false);
}

void MianBan::onMouseDown() {
  Dangwei = kModes[Seep];
  for (std::size_t mode = 0; mode < lamps.size(); ++mode) lamps[mode]->setActive(mode == Seep);
  Seep = (Seep + 1) % kModes.size();
  report();
}

void TiaoShu::onMouseDown() {
  display.setText(std::exchange(KG, !KG) ? text2 : text1);
  report();
}

Routine LaGan::MoveToLaGan() {
  setClickable(node(), false);
  play(node(), KG ? "LaGan2" : "LaGan1");
  co_await seconds(1.1f);
  setClickable(node(), true);
  KG = !KG;
  report();
}

void hezi::GaiziBool(bool open) {
  Bool_GaiZi = open;
  setClickable(node(), open);
  if (!open) report(false);
}

Routine FenGuangHeZi::turnOver() {
  const bool opens = !FaparentObject.Bool_GaiZi;
  setClickable(node(), false);
  play(node(), opens ? "HeZi2" : "HeZi1");
  co_await seconds(2);
  setClickable(node(), false);
  FaparentObject.GaiziBool(opens);
}

}  // namespace waterlab::spectro
