// Making the tubes up to the mark with pure water or sample, and shaking them.
#include "spectro/steps/controller.h"

namespace waterlab::spectro {
namespace {

// Tubes below this number are made up with pure water, the others with sample.
constexpr int kFirstSampleTube = 7;

}  // namespace

// Three reports take a tube through: its own press lifts it, the bottle's press brings the bottle
// over, and the bench top's press sends both back and moves on to the next tube. The lines before
// the tests run on every report in this step, whether it fits or not.
void Controller::addWater(Click click, int number) {
  const ChunShui& bottle = *GBChunShui;
  setClickable(*bottles[kStandard].cap, false);
  tube(number).CaoZuo = true;
  if (number == 1) viewpointOn(bottle).KG = false;

  if (click.on(tube(number))) {
    lookAt(TrageToZZ, 9, kFacingBench);
    // An armed bottle means that a tube is already up, and a tube with its cap on is not lifted.
    // The camera has turned in either case.
    if (bottle.Dian || !isOpen(number)) return;
    startRoutine(MoveToBiSeGuan(number, 2.4f, clipsOfTube(number).lift));
    TiShi(2.5f, hint::takeWater());
  } else if (click.on("纯水") && bottle.Dian && !bottle.JiaShui) {
    startRoutine(MoveToChunShui(2.4f, "ChunShui", false));
  } else if (click.on("桌子")) {
    // The tube arms the bottle as it arrives; the bottle, arriving later, disarms itself.
    startRoutine(MoveToBiSeGuan(number, 2.4f, clipsOfTube(number).putBack));
    startRoutine(MoveToChunShui(3, "ChunShui1", true));
    tube(number).CaoZuo = false;
    tube(++GuanName).CaoZuo = true;
    TiShi(3.1f, hint::liftTube(GuanName));
    // After tube 5 GuanName is 6 and the step goes on; after tube 6 it is 7 and the sample step
    // begins.
    if (GuanName < kFirstSampleTube) return;
    viewpointOn(bottle).KG = true;
    BuShu = Step::Sample;
  }
}

// Works like addWater(), except that the last report is no press: TianJiaChunShui() sends it when
// the tube is full, and tube and bottle then go back by themselves.
void Controller::addSample(Click click, int number) {
  const ShuiYang& bottle = *GBShuiYang;
  tube(number).CaoZuo = true;
  if (number == kFirstSampleTube) viewpointOn(bottle).KG = false;

  if (click.on(tube(number)) && !bottle.Dian && isOpen(number)) {
    XianZhi1 = true;  // No sooner, or tube 6 could arm the bottle on its way back.
    startRoutine(MoveToBiSeGuan(number, 3.2f, clipsOfTube(number).lift));
    TiShi(3.3f, hint::takeSample());
  } else if (click.on("水样") && bottle.Dian) {
    lookAt(TrageToSC, 8.5f, 90);
    for (const Ref<Came>& viewpoint : ShiJiao) viewpoint->KG = false;
    startRoutine(MoveToShuiYang(false));
  } else if (click.on("运行")) {
    startRoutine(MoveToBiSeGuan(number, 3.2f, clipsOfTube(number).putBack));
    startRoutine(MoveToShuiYang(true));
    tube(number).CaoZuo = false;
    if (number < kTubes) {
      tube(++GuanName).CaoZuo = true;
      return TiShi(3.3f, hint::liftTube(GuanName));
    }
    viewpointOn(bottle).KG = true;
    TiShi(6, hint::kMountTip);
    // The gun still counts as picked up and would report no press, so the second tip could not be
    // mounted.
    GBYiYeQiang->KG = false;
    BuShu = Step::SecondTip;
  }
}

void Controller::shake(Click click, int number) {
  tube(number).CaoZuo = true;
  // A tube is shaken once, and only with its cap on.
  if (click.on(tube(number)) && !tube(number).YaoHuang && !isOpen(number)) {
    TiShi(5, hint::kPutBackShaken);
    startRoutine(MoveToYaoHuangBiSeGuan(number, true));
  } else if (click.on("桌子") && tube(number).YaoHuang) {
    startRoutine(MoveToYaoHuangBiSeGuan(number, false));
    if (number < kTubes) {
      // The next tube has to be closed before it can be shaken, so its cap is made clickable now.
      armCap(++GuanName);
      return TiShi(2.5f, hint::shake(GuanName));
    }
    TiShi(hint::letColorDevelop(experiment));
    GBButtonZhiDaole->show();
  }
}

void Controller::lookAt(const Ref<Node>& target, float distance, float heading) {
  MainCame->targetTO = target;
  MainCame->desiredDistance = distance;
  MainCame->xDeg = heading;
  MainCame->yDeg = 5;
}

Routine Controller::MoveToBiSeGuan(int number, float time, std::string clip) {
  co_await busy(tube(number).node(), clip, time);
  // The step is read after the wait, so the one at arrival counts. When tube 6 comes back, BuShu
  // is already Sample and the pure-water bottle is not armed.
  if (BuShu == Step::Water) GBChunShui->Dian = true;
  if (BuShu == Step::Sample && XianZhi1) GBShuiYang->Dian = true;
}

// `KG` means the way back when tubes are filled, and the way there when cuvettes are washed.
Routine Controller::MoveToChunShui(float time, std::string clip, bool KG) {
  ChunShui& bottle = *GBChunShui;
  co_await busy(bottle.node(), clip, time);
  if (BuShu == Step::Water && KG) {
    bottle.disarm();
  } else if (BuShu == Step::Water) {
    TiShi(hint::addWater());
    bottle.JiaShui = true;
  } else if (BuShu == Step::Measuring && KG) {
    bottle.Dian = bottle.JiaShui = true;
  } else if (BuShu == Step::Measuring) {
    setClickable(*GBBiSeMin1, true);
    setClickable(*GBBiSeMin2, true);
    bottle.disarm();
    // disarm() leaves isDown as it is, so the pour is ended separately.
    bottle.isDown = false;
  }
}

Routine Controller::MoveToShuiYang(bool back) {
  ShuiYang& bottle = *GBShuiYang;
  setClickable(bottle, false);
  play(bottle.node(), back ? "shuiyang2" : "shuiyang");
  co_await seconds(5.3f);
  if (!back) {
    // From here ShuiYang::update() pours one step on each call, until TianJiaChunShui() finds the
    // tube full.
    bottle.isDown = true;
    co_return;
  }
  // The returning tube arrives after 3.2 s and, while the step is still Sample, arms this bottle
  // again. Clearing Dian after 5.3 s undoes that.
  bottle.Dian = bottle.KG = false;
  setClickable(bottle, true);
  for (const Ref<Came>& viewpoint : ShiJiao) viewpoint->KG = true;
}

// 摇晃: shakes a tube, or puts it back.
Routine Controller::MoveToYaoHuangBiSeGuan(int number, bool shakes) {
  const TubeClips clips = clipsOfTube(number);
  if (shakes) {
    co_await busy(tube(number).node(), clips.shake, 4.4f);
    // Set only when the clip is over, because this flag lets a press on the bench top put the tube
    // back.
    tube(number).YaoHuang = true;
    co_return;
  }
  co_await busy(tube(number).node(), clips.putBackShaken, 2.1f);
  tube(number).CaoZuo = false;
  if (number < kTubes) tube(number + 1).CaoZuo = true;
}

}  // namespace waterlab::spectro
