/*
 * Fixed texts are compile-time constants, while those that vary with a tube, a solution or the
 * experiment are functions that return a new string. Both kinds fit Bench::TiShi and
 * Bench::setNotice, which take a std::string.
 */
#pragma once

#include "spectro/bench/experiment.h"

// Every text of the hint label and of the error line. Tubes are numbered from 1.
namespace waterlab::spectro::hint {

using Hint = const char*;

inline constexpr Hint kIntro = "　　您可以通过“菜单”了解实验内容和实验原理，记录实验数据。接下来请开始实验。";
inline constexpr Hint kTubesAreClean = "　　实验所需的比色管已经清洗并润洗完毕，可直接使用。";
inline constexpr Hint kSeeTable =
    "　　用移液枪分别向8支比色管内加入适量的溶液，具体数值详见“实验数据”中表1。";
inline constexpr Hint kMountTip =
    "　　给移液枪安装吸头:首先鼠标左键选择移液枪，然后单击装有吸头的盒子来给移液枪安装吸头。";
// For laying the gun down without naming a bottle; putAway covers the cases that also involve one.
inline constexpr Hint kPutGunDown =
    "　　把移液枪放到桌面上:"
    "首先鼠标左键点击移液枪，然后单击吸头扔进垃圾桶中，最后单击盒子旁边的空地方移液枪放置在桌面上。";

std::string takeBottle(const Experiment& experiment, Solution solution);
// The wording depends on the solution and, for the standard, on whether its bottle moves.
std::string putAway(const Experiment& experiment, Solution solution);
std::string setVolume();
std::string dispense();
std::string pipetteInto(int tube);
std::string liftTube(int tube);
std::string takeWater();
std::string addWater();
std::string putBackTubeAndWater();
std::string takeSample();
std::string shake(int tube);
inline constexpr Hint kPutBackShaken = "　　震荡后的比色管放回原位置:单击桌面使震荡后的比色管放回原位置。";
std::string letColorDevelop(const Experiment& experiment);

inline constexpr Hint kTakeFirstCuvette = "　　清洗比色皿：点击装有比色皿的盒子取出比色皿。";
inline constexpr Hint kTakeSecondCuvette = "　　清洗比色皿:点击装有比色皿的盒子取出比色皿。";
inline constexpr Hint kWashCuvette =
    "　　用纯水冲洗比色皿:首先点击装有纯水的瓶子，瓶子拿起之后点住瓶子进行加水。";
inline constexpr Hint kPutBackWater = "　　装有的纯水瓶子放回原位:点击纯水瓶子原位置放下装有纯水的瓶子。";
inline constexpr Hint kEmptyCuvette = "　　倒掉比色皿中的液体:点击比色皿倒掉装的液体。";
std::string rinseCuvette(int tube);
inline constexpr Hint kFillCuvette = "　　向比色皿中加入液体:点击比色管向比色皿中加入液体。";
inline constexpr Hint kPutBackTube = "　　放回比色管:点击比色管的架子放回比色管。";
inline constexpr Hint kInsertCuvette =
    "　　把比色皿放到样品室中:点击分光光度计仪器中的样品室放入比色皿，放入前请先用擦镜纸拭清外壁。";
inline constexpr Hint kCloseLid = "　　盖上盖子:点击分光光度计仪器上的盖子，使盖子盖上。";
std::string setWavelength(const Experiment& experiment);
// Switches the instrument to transmittance, which kSetZero relies on and kFirstReading changes to
// absorbance.
inline constexpr Hint kSetFullScale = "　　调整透光度:点击功能按钮调整到透射比选项，点击调100%按钮。";
inline constexpr Hint kSetZero = "　　调整透光度:点击拉杆抽取半格，然后点击调0%按钮。";
inline constexpr Hint kFirstReading =
    "　　测量:"
    "点击功能键调整到吸光度，送回拉杆打开实验数据填写数据，然后拉回拉杆打开实验数据填写数据，最后打开盖子点击"
    "样品室取出比色皿。";
// Leaves out the switch to absorbance, which kFirstReading has already asked for.
inline constexpr Hint kNextReading =
    "　　测量:先送回拉杆在拉回拉杆打开实验数据填写数据，打开盖子点击样品室取出比色皿。";
// Asks for the standard curve in place of taking out the cuvette.
inline constexpr Hint kLastReading = "　　测量:先送回拉杆在拉回拉杆打开实验数据填写数据并画出标准曲线。";
// UI::update shows this once all the curve points are set.
inline constexpr Hint kFinished = "　　实验结束。请将实验所用器皿清洗干净后归位。";

// For the error line.
inline constexpr Hint kVesselFull = "溶液已加满无需再添加。";
// Shown when the set volume would take a tube past its target; the next accepted draw clears it.
inline constexpr Hint kOverQuota = "添加的溶液超出了额度。";
inline constexpr Hint kWrongWavelength = "波长调整有误";

}  // namespace waterlab::spectro::hint
