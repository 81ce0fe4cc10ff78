/*
 * Drives the experiment as a state machine on BuShu. onEnable() sets the starting state, and the
 * acknowledge button leads through the opening texts and later starts the measurement. In between,
 * reports from the bench reach PlayBuZhou(), which hands each to the rule for the current step.
 * The rules change GuanName and BuShu, and so decide how the next report is understood.
 */
#include "spectro/steps/controller.h"

namespace waterlab::spectro {

void Controller::onEnable() {
  TiShi(hint::kIntro);
  GuanName = 1;
  BuShu = Step::Intro;
  setBenchClickable(false);
  // These wait for the steps that need them.
  for (const Bottle& bottle : bottles) setClickable(*bottle.container, false);
  setClickable(*GBXuanZhuan, false);
  setClickable(*GBGongNengJian, false);
  setClickable(*GBTiao100, false);
  setClickable(*GBTiao0, false);
  setClickable(*GBLaGan, false);
  GBButtonZhiDaole->show();
}

void Controller::setBenchClickable(bool clickable) {
  setClickable(*GBChunShui, clickable);
  setClickable(*GBShuiYang, clickable);
  setClickable(*GBYiYeQiang, clickable);
  setClickable(*YiYeQiangHeZiGZ, clickable);
  for (const Ref<BiSeGuan>& each : GBBiXueGuan) setClickable(*each, clickable);
  for (const Ref<Came>& viewpoint : ShiJiao) setClickable(*viewpoint, clickable);
  for (const Ref<Node>& object : ChuShiHua) setClickable(*object, clickable);
}

void Controller::PlayButton_1() {
  switch (BuShu) {
    case Step::Intro:
      BuShu = Step::CleanTubes;
      return TiShi(hint::kTubesAreClean);
    case Step::CleanTubes:
      BuShu = Step::FirstTip;
      return TiShi(hint::kSeeTable);
    case Step::FirstTip:
      // BuShu stays at FirstTip here, since mounting the tip is what moves it on. Hiding the
      // button keeps this branch from running again.
      GBButtonZhiDaole->hide();
      setBenchClickable(true);
      return TiShi(hint::kMountTip);
    case Step::Shaking:
      // shake() shows the button again once the last tube is being put back, so a press here ends
      // the shaking.
      return beginMeasuring();
    case Step::Finished:
      QiCai1->hide();
      QiCai2->show();
      return;
    default:
      return;
  }
}

void Controller::Ceshi() { beginMeasuring(); }

// One report moves the experiment on by at most one step, tube or stage.
void Controller::PlayBuZhou(const std::string& name, bool KG) {
  // Click holds a reference to the name, so it must not outlive this call; a routine that waits
  // needs its own copy.
  const Click click{name, KG};
  switch (BuShu) {
    case Step::FirstTip:
      return mountTip(click, kStandard, Step::Standard);
    case Step::SecondTip:
      return mountTip(click, kSecondReagent, Step::SecondReagent);
    case Step::ThirdTip:
      return mountTip(click, kThirdReagent, Step::ThirdReagent);
    case Step::Standard:
    case Step::SecondReagent:
    case Step::ThirdReagent:
      return pipette(click, *solutionOf(BuShu), GuanName);
    case Step::PutAwayStandard:
      return putAwayStandard(click);
    case Step::PutAwaySecondReagent:
      return putAwayReagent(click, kSecondReagent, Step::ThirdTip);
    case Step::PutAwayThirdReagent:
      return putAwayReagent(click, kThirdReagent, Step::PutDownGun);
    case Step::PutDownGun:
      return putDownGun(click);
    case Step::Water:
      // GuanName goes in by value. When tube 3 is finished, the rule raises GuanName to 4 while
      // its number is still 3.
      return addWater(click, GuanName);
    case Step::Sample:
      return addSample(click, GuanName);
    case Step::Shaking:
      return shake(click, GuanName);
    case Step::Measuring:
      return measure(click);
    default:
      return;
  }
}

// Plays a clip on an object, which cannot be clicked meanwhile.
Routine Controller::busy(const Node& object, std::string clip, float time) {
  // The object is held by reference and must outlive the wait, while the clip name is copied into
  // the coroutine. Afterwards the object is clickable even if it was not before.
  setClickable(object, false);
  play(object, clip);
  co_await seconds(time);
  setClickable(object, true);
}

}  // namespace waterlab::spectro
