/*
 * Supplies the data that sets the three experiments apart, and the animation clip names of the
 * tubes. Each experiment is built on its first use and shared by reference from then on.
 */
#include "spectro/bench/experiment.h"

namespace waterlab::spectro {

TubeClips clipsOfTube(int tube) {
  // The names for tube 1 follow no pattern, so they are spelled out.
  if (tube == 1)
    return {"BiSeGuan1", "BiSeGuan2", "BiSeGuan1-1", "BiSeGuan1-5", "BiSeGuan1-3", "BiSeGuan1-4"};
  const auto clip = [tube](int k) {
    // Tubes 7 and 8 number their clips from 3: tube 3 has BiSeGuan3-1 to 3-6, tube 7 has
    // BiSeGuan7-3 to 7-8.
    return "BiSeGuan" + std::to_string(tube) + '-' + std::to_string(tube < 7 ? k : k + 2);
  };
  return {clip(1), clip(2), clip(3), clip(4), clip(5), clip(6)};
}

// The standard's bottle has empty clips and so stays where it stands. Its base of 1 gives gun
// clips 5 and 6 for tube 2, up to 15 and 16 for tube 7, just below kGunToBin.
const Experiment& ammonia() {
  static const Experiment experiment{
      .scene = "4",
      .dosings = {{{"氨氮标准使用液", "氨氮标准使用液", 2, 7, "", "", 3, 1, 1, 1.3f},
                   {"酒石酸钾钠溶液", "酒石酸钾钠溶液", 1, 8, "JiuShi_2", "JiuShi_3", 19, 18, 3.3f, 3.5f},
                   {"纳氏试剂", "纳氏试剂", 1, 7, "NaShi_1", "NaShi_2", 36, 35, 3.3f, 4, 3.2f}}},
      .lastStandardRise = 0.3f,
      .developingMinutes = 10,
      .standardColor = {1, 0.9f, 0.75f, 0.5f},
      .sampleColor = {1, 0.9f, 0.75f, 0.5f},
      .wavelength = 420,
      .wavelengthPanel = "实验数据",
      .readings = {"0.032", "0.072", "0.108", "0.178", "0.244", "0.334", "0.145"},
      .lockedView = true,
      .guardsSecondTube = true};
  return experiment;
}

// The standard's base of 50 gives gun clips 54 and 55 for tube 2, up to 62 and 63 for tube 6.
const Experiment& nitrite() {
  static const Experiment experiment{
      .scene = "5",
      .dosings = {{{"亚硝酸盐标准使用液", "亚硝酸盐标准使用液", 2, 6, "HuangAn_1", "HuangAn_2", 53, 50, 1,
                    3.5f, 0.3f},
                   {"磺胺", "磺胺", 1, 8, "JiuShi_4", "JiuShi_5", 19, 18, 3.3f, 3.5f, 3.2f, true},
                   {"盐酸奈乙二胺", "盐酸奈乙二胺", 1, 7, "NaShi_3", "NaShi_4", 36, 35, 3.3f, 4, 3.2f}}},
      .lastStandardRise = 0.2f,
      .developingMinutes = 15,
      .standardColor = {1, 0.72f, 0.75f, 1},
      .sampleColor = {1, 0.8f, 0.75f, 1},
      .wavelength = 544,
      .wavelengthPanel = "实验原理",
      .readings = {"0.018", "0.038", "0.072", "0.149", "0.218", "0.310", "0.360"},
      .lockedView = true,
      .quitDeletesSettings = true};
  return experiment;
}

// Click name and hint name differ for the first two bottles, so one cannot stand in for the other.
const Experiment& phosphate() {
  static const Experiment experiment{
      .scene = "6",
      .dosings =
          {{{"亚硝酸盐标准使用液", "磷酸盐标准使用液", 2, 6, "HuangAn_1", "HuangAn_2", 53, 50, 1, 3.5f, 0.3f},
            {"硫酸", "硫酸-钼酸铵-酒石酸锑钾混合溶液", 1, 8, "Kang1", "Kang2", 19, 35, 3.3f, 3.5f, 3.2f},
            {"抗坏血酸", "抗坏血酸", 1, 7, "Liu1", "Liu2", 36, 35, 3.3f, 4, 3.2f}}},
      .lastStandardRise = 0.2f,
      .developingMinutes = 10,
      .standardColor = {0.62f, 0.75f, 1, 1},
      .sampleColor = {0.5f, 0.65f, 1, 1},
      .wavelength = 882,
      .wavelengthPanel = "实验原理",
      .readings = {"0.046", "0.08", "0.132", "0.173", "0.212", "0.310", "0.360"},
      .knobStaysLive = true,
      .quitDeletesSettings = true};
  return experiment;
}

}  // namespace waterlab::spectro
