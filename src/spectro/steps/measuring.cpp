// The measurement: cuvette 1 takes the blank and stays in the instrument, cuvette 2 serves all other tubes.
#include "spectro/steps/controller.h"

namespace waterlab::spectro {

// Resets the tubes and starts with GuanName 1, the blank, which keeps its colour. From here on
// GuanName counts the tubes and also decides which cuvette measure works with.
void Controller::beginMeasuring() {
  GBButtonZhiDaole->hide();
  for (int number = 1; number <= kTubes; ++number) {
    // Tubes 2 to 6 get the standard colour, tubes from 7 on the sample colour.
    if (number > 1)
      tube(number).Cylinder001->material.color =
          number < 7 ? experiment.standardColor : experiment.sampleColor;
    tube(number).level() = -0.5f;
  }
  BuShu = Step::Measuring;
  GuanName = 1;
  GBChunShui->disarm();
  for (const Ref<Node>& object : GBKai) object->show();
  for (const Ref<Node>& object : GBGuan) object->hide();
  TiShi(hint::kTakeFirstCuvette);
}

// The state of the current cuvette decides what a click means. CaoZuo is set while it is outside:
// without ChunShui the click goes to washCuvette, with it to fillCuvette. GanName is above 0 from
// armReading until moveLever shows the reading, and the lever works in that time. calibrate does
// not end the click, so the tests after it still run.
void Controller::measure(Click click) {
  if (GanName == 1) calibrate(click);
  if (GanName > 0 && click.on("拉杆")) return moveLever();

  BiSeMin& cuvette = GuanName == 1 ? *GBBiSeMin1 : *GBBiSeMin2;
  if (click.on("分光盒子")) {
    useChamber(click, cuvette);
  } else if (cuvette.CaoZuo) {
    cuvette.ChunShui ? fillCuvette(click, cuvette) : washCuvette(click, cuvette);
  } else if (click.on(GBBiSeMinHeZi->name()) && !cuvette.ChunShui) {
    viewpointOn(*GBChunShui).KG = false;
    TiShi(4, hint::kWashCuvette);
    startRoutine(
        FenGuangGuangDuJi(cuvette, 3.4f, GuanName == 1 ? "BiSeMin1-1" : "BiSeMin2-1", CuvetteMove::Out));
  }
}

void Controller::useChamber(Click click, BiSeMin& cuvette) {
  const bool lidClosed = !click.KG;
  // Closed on a cuvette that is still outside, the lid has to be opened again.
  if (lidClosed && cuvette.CaoZuo) return setClickable(*GBFenGuangGaiZi, true);
  if (!cuvette.readyToMeasure() || cuvette.moving || isClickable(*GBBiSeGuanJiaZi)) return;

  if (lidClosed) {
    armReading();
  } else if (cuvette.CaoZuo) {
    const bool blank = GuanName == 1;
    TiShi(4, blank ? hint::kTakeSecondCuvette : hint::kCloseLid);
    startRoutine(
        FenGuangGuangDuJi(cuvette, 3.4f, blank ? "BiSeMin1-3" : "BiSeMin2-3", CuvetteMove::IntoChamber));
    // The routine has been given cuvette 1 by reference, so moving on to tube 2 does not change
    // which cuvette goes in. The next click works with cuvette 2.
    if (blank) GuanName = 2;
  } else if (GuanName > 2) {
    // moveLever has already advanced GuanName, so with GuanName 3 it is tube 2's solution that
    // comes out here.
    TiShi(4, hint::kEmptyCuvette);
    startRoutine(FenGuangGuangDuJi(cuvette, 3.4f, "BiSeMin2-4", CuvetteMove::Out));
  }
}

void Controller::washCuvette(Click click, BiSeMin& cuvette) {
  if (GBChunShui->JiaShui) return;
  if (click.on(*GBChunShui) && !cuvette.ChunShuiMan) {
    setClickable(cuvette, false);  // It is emptied only when the bottle is back in its place.
    startRoutine(MoveToChunShui(3.2f, "ChunShui3", true));
  } else if (click.on("纯水位置") && cuvette.ChunShuiMan) {
    setNotice("");
    TiShi(4, hint::kEmptyCuvette);
    startRoutine(MoveToChunShui(3.2f, "ChunShui4", false));
  } else if (click.on(cuvette) && cuvette.ChunShuiMan) {
    TiShi(2, hint::rinseCuvette(GuanName));
    startRoutine(FenGuangGuangDuJi(cuvette, 1.6f, GuanName == 1 ? "BiSeMin1-2" : "BiSeMin2-2",
                                   CuvetteMove::PourWater));
    setClickable(tube(GuanName), true);
    if (!isOpen(GuanName)) armCap(GuanName);  // It is open already if the tube is measured a second time.
  }
}

void Controller::fillCuvette(Click click, BiSeMin& cuvette) {
  const BiSeGuan& source = tube(GuanName);
  const bool guarded = GuanName == 2 && experiment.guardsSecondTube;
  // Above 2, a full cuvette still holds the previous tube's solution, and this branch empties it.
  // PourSample clears ChunShui as well, so the next click goes to washCuvette again.
  if (click.on(cuvette) && GuanName > 2 && cuvette.ShiJiMan && !source.JiaShui && !GBChunShui->JiaShui) {
    viewpointOn(*GBChunShui).KG = false;
    TiShi(4, hint::kWashCuvette);
    startRoutine(FenGuangGuangDuJi(cuvette, 1.7f, "BiSeMin2-2", CuvetteMove::PourSample));
  } else if (click.on(source) && !source.JiaShui && !source.Dian && isOpen(GuanName) && !cuvette.ShiRun) {
    // The exchange lets the first click on a guarded tube 2 through and stops later ones until the
    // tube's return clears the flag.
    if (guarded && std::exchange(Biseguanxianding, true)) return;
    if (GuanName == 1) setNotice("");
    viewpointOn(*GBChunShui).KG = true;
    startRoutine(FenGuangBiSeGuan(GuanName, true));
  } else if (click.on(cuvette) && cuvette.ShiRunMan && !source.Dian) {
    setNotice("");
    TiShi(3, hint::kFillCuvette);
    startRoutine(DaoDiao(GuanName, cuvette));
  } else if (click.on("试管架子") && cuvette.readyToMeasure()) {
    Biseguanxianding = false;
    // Once the tube is back its JiaShui is false, and a click on a cuvette filled from tube 3 or
    // later would match the first branch and pour the fresh solution away.
    if (guarded || GuanName > 2) setClickable(cuvette, false);
    setNotice("");
    TiShi(3, hint::kInsertCuvette);
    startRoutine(FenGuangBiSeGuan(GuanName, false));
    setClickable(*GBBiSeGuanJiaZi, false);
  }
}

void Controller::armReading() {
  // The blank has no reading, so numbers run one behind the tubes: tube 5 gives GanName 4, and
  // moveLever shows readings.at(3).
  GanName = GuanName - 1;
  if (GuanName == 2 || experiment.knobStaysLive) setClickable(*GBXuanZhuan, true);
  // Tube 2 has to go through calibrate, which frees the lever later. The tubes after it get the
  // lever at once, at stage 2.
  if (GuanName == 2) return TiShi(2, hint::setWavelength(experiment));
  setClickable(*GBLaGan, true);
  Xianzhi = 2;
  TiShi(2, GuanName < kTubes ? hint::kNextReading : hint::kLastReading);
}

// Each control, used rightly, frees the next.
void Controller::calibrate(Click click) {
  const std::string& display = GBTiao100->display.text();
  if (click.on("按钮")) {
    if (GBXuanZhuan->Seep != experiment.wavelength) return setNotice(hint::kWrongWavelength);
    wavelengthAccepted_ = true;
    setClickable(*GBGongNengJian, true);
    setClickable(*GBXuanZhuan, false);
    TiShi(1, hint::kSetFullScale);
    setNotice("");
  } else if (click.on("100")) {
    setClickable(*GBGongNengJian, false);
    setClickable(*GBLaGan, true);
    Xianzhi = 1;
    TiShi(1, hint::kSetZero);
  } else if (click.on("0")) {
    setClickable(*GBGongNengJian, true);
    TiShi(1, hint::kFirstReading);
    // Zeroed a second time, the instrument may be in the right mode already.
    if (GBGongNengJian->Dangwei == "吸光度") setClickable(*GBLaGan, true);
  } else if (click.on("功能键")) {
    setClickable(*GBTiao100, GBGongNengJian->Dangwei == "透射比");
    // Until one of these texts shows, the mode key just switches the 100 key. Afterwards it frees
    // the lever in 吸光度 mode and locks the 0 key.
    if (display != "0.000" && display != "BLA") return;
    const bool absorbance = GBGongNengJian->Dangwei == "吸光度";
    setClickable(*GBLaGan, absorbance);
    if (absorbance) setClickable(*GBTiao0, false);
  }
}

// A click advances Xianzhi by one stage at most. The first reading goes through 1, 2 and 3, with
// zeroing after the first pull; later readings start at 2, so two pulls bring up the value.
void Controller::moveLever() {
  TextMesh& display = GBTiao100->display;
  if (Xianzhi == 1 && GBLaGan->KG) {
    display.setText("0.25");
    setClickable(*GBLaGan, false);
    setClickable(*GBTiao0, true);
    Xianzhi = 2;
  } else if (Xianzhi == 2) {
    if (GanName == 1) display.setText("0");
    setClickable(*GBGongNengJian, false);
    Xianzhi = 3;
  } else if (Xianzhi == 3) {
    // Setting GanName to 0 shuts off the lever and calibrate until armReading runs for the next
    // tube.
    display.setText(experiment.readings.at(std::exchange(GanName, 0) - 1));
    setClickable(*GBLaGan, false);
    setClickable(*GBFenGuangGaiZi, true);
    if (GuanName < kTubes)
      ++GuanName;
    else
      BuShu = Step::Plotting;
  }
}

Routine Controller::FenGuangBiSeGuan(int number, bool toCuvette) {
  BiSeGuan& moved = tube(number);
  if (toCuvette) setClickable(moved, false);
  play(moved.node(), toCuvette ? clipsOfTube(number).toCuvette : clipsOfTube(number).toRack);
  co_await seconds(4.1f);
  setClickable(moved, true);
  moved.Dian = moved.JiaShui = toCuvette;
  if (toCuvette) co_return;
  moved.CaoZuo = false;
  setClickable(*GBBiSeGuanJiaZi, false);
  if (!GBFenGuangHeZi->Bool_GaiZi) setClickable(*GBFenGuangGaiZi, true);
}

Routine Controller::DaoDiao(int number, BiSeMin& cuvette) {
  BiSeGuan& source = tube(number);
  cuvette.level() = BiSeMin::kEmpty;
  // The tube's clip runs as its own routine beside the cuvette's, and both last 2.1 s. ShiRun then
  // keeps fillCuvette from fetching the tube for another rinse.
  startRoutine(busy(source.node(), "BiSeGuanYao", 2.1f));
  co_await busy(cuvette.node(), "BiSeMin1-4", 2.1f);
  source.Dian = source.JiaShui = true;
  cuvette.ShiRun = true;
  cuvette.ShiRunMan = false;
}

// The clip name is taken by value because the coroutine is suspended while the clip plays, and a
// reference could dangle. The cuvette is a reference and has to outlive the routine. Meanwhile
// moving holds useChamber back.
Routine Controller::FenGuangGuangDuJi(BiSeMin& cuvette, float time, std::string clip, CuvetteMove move) {
  cuvette.CaoZuo = cuvette.moving = true;
  if (move == CuvetteMove::PourWater || move == CuvetteMove::PourSample) cuvette.level() = BiSeMin::kEmpty;
  co_await busy(cuvette.node(), clip, time);
  cuvette.moving = false;
  switch (move) {
    case CuvetteMove::Out:
      GBChunShui->Dian = true;
      break;
    case CuvetteMove::PourWater:
      cuvette.ChunShui = true;
      cuvette.ChunShuiMan = false;
      break;
    case CuvetteMove::PourSample:
      cuvette.ChunShui = cuvette.ShiRun = cuvette.ShiJi = false;
      cuvette.ChunShuiMan = cuvette.ShiRunMan = cuvette.ShiJiMan = false;
      break;
    case CuvetteMove::IntoChamber:
      setClickable(cuvette, false);
      cuvette.CaoZuo = false;
      // Cuvette 1 does not free the lid, since cuvette 2 has to go in before a reading can be
      // armed.
      if (&cuvette == GBBiSeMin2.get()) setClickable(*GBFenGuangGaiZi, true);
      break;
  }
}

}  // namespace waterlab::spectro
