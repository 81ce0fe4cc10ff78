/*
 * Builds the hint texts that depend on a tube, a solution or the experiment. The pipetting and
 * water hints share one opening through adding, while the others are put together on their own.
 * Nothing is stored between calls.
 */
#include "spectro/bench/hints.h"

namespace waterlab::spectro::hint {
namespace {

// Ends inside an open parenthesis, which adding closes before it appends the action.
const std::string kAdding = "　　向比色管中加入各溶液，溶液的量参见实验数据（表1";

std::string adding(const std::string& action) { return kAdding + "）:" + action; }

std::string tubeCalled(int tube) { return std::to_string(tube) + "号比色管"; }

}  // namespace

std::string takeBottle(const Experiment& experiment, Solution solution) {
  // Solution values double as indexes into dosings, so both must keep the same order.
  return adding("单击装有" + experiment.dosings[solution].reagent + "的瓶子。");
}

// The two reagents are tested first because their bottles move too and would otherwise get the
// text of the movesBottle case. That leaves the last two cases to the standard: ammonia's has no
// clips and gets the final text, nitrite's and phosphate's get the one before it.
std::string putAway(const Experiment& experiment, Solution solution) {
  const Dosing& dosing = experiment.dosings[solution];
  const std::string bottle = "装有" + dosing.reagent + "的瓶子";
  const std::string throwTip = "鼠标左键点击移液枪，单击吸头扔进垃圾桶中，";
  const std::string layGun = "最后单击盒子旁边的空地方移液枪放置在桌面上";
  if (solution == kSecondReagent)
    return "　　给移液枪更换吸头:首先点击桌面放下" + bottle + "，然后" + throwTip +
           "最后单击装有吸头的盒子来给移液枪安装吸头。";
  if (solution == kThirdReagent)
    return "　　给移液枪更换吸头：首先点击桌面放下" + bottle + "，然后" + throwTip + layGun + "。";
  if (dosing.movesBottle())
    return "　　放下" + dosing.reagent + "的瓶子:点击桌面把" + bottle + "放在桌子上盖上瓶盖。";
  return "　　把移液枪放置在桌面上:首先鼠标左键点击移液枪，然后单击吸头扔进垃圾桶中，" + layGun + ",点击" +
         dosing.reagent + "瓶子盖上。";
}

std::string setVolume() {
  return adding("点击移液枪的数字屏幕进入之后使用左右按钮来调整加入的溶液量，单击移液按钮吸取溶液。");
}

std::string dispense() { return adding("单击移液枪移液按钮加入溶液。"); }

std::string pipetteInto(int tube) { return adding("单击" + tubeCalled(tube) + "。"); }

std::string liftTube(int tube) {
  // Only tube 6 has wording of its own; for the others this equals pipetteInto.
  return tube == 6 ? kAdding + ":单击" + tubeCalled(tube) + "。" : pipetteInto(tube);
}

std::string takeWater() { return adding("单击装有纯水的瓶子。"); }

std::string addWater() { return adding("点击装有纯水的瓶子来给比色管加纯水。"); }

std::string putBackTubeAndWater() { return adding("单击桌面放回比色管和装有纯水的瓶子。"); }

std::string takeSample() { return adding("单击装有水样的瓶子，向比色管中装水样。"); }

std::string shake(int tube) { return "　　震荡试管试液体充分混合:单击" + tubeCalled(tube) + "进行震荡。"; }

std::string letColorDevelop(const Experiment& experiment) {
  return " 溶液充分混合，显色" + std::to_string(experiment.developingMinutes) +
         "min。用10mm比色皿及分光光度计测定并记录吸光度。";
}

std::string rinseCuvette(int tube) {
  return "　　用" + tubeCalled(tube) + "中的液体湿润比色皿:首先点击" + tubeCalled(tube) +
         (tube == 6 ? "," : "，") + "比色管拿起之后点住瓶子进行加水。";
}

// Names the panel where the wavelength is printed and not the number, which the student has to
// look up.
std::string setWavelength(const Experiment& experiment) {
  return "　　调整波长，波长的数据参见" + experiment.wavelengthPanel +
         ":点击调整波长按钮，鼠标左键单击按钮两侧方向箭头调整波长大小。";
}

}  // namespace waterlab::spectro::hint
