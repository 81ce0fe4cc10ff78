#pragma once

#include "spectro/bench/camera.h"
#include "spectro/bench/caps.h"
#include "spectro/bench/pipette_gun.h"
#include "spectro/bench/spectrophotometer.h"
#include "spectro/bench/vessels.h"

namespace waterlab::spectro {

// The scene controller of the three spectrophotometric experiments: the rules that take the student from step
// to step, and the routines that move the bench. Tubes are numbered from 1.
class Controller : public Bench {
 public:
  using Bench::Bench;

  struct Bottle {
    Ref<RongYei> container;
    Ref<Node> cap;
    Ref<Node> capOnTable;  // Shown in its place while the bottle is away.
  };
  std::array<Bottle, 3> bottles;  // By Solution.

  Ref<XiTou> Xitou;                 // 吸头: the gun's tip.
  Material MateT, MateN;            // Its materials: clear, and tinted.
  Ref<Node> YiYeQiangHeZi;          // 盒子: the tip box,
  Ref<Node> YiYeQiangHeZiGZ;        // and its lid (盖子).
  Ref<Node> GBBiSeMinHeZi;          // The cuvette box.
  Ref<hezi> GBFenGuangHeZi;         // 分光盒子: the sample chamber,
  Ref<Node> GBFenGuangGaiZi;        // and its lid.
  Ref<AnNiu> GBXuanZhuan;           // 旋转: the wavelength knob.
  Ref<MianBan> GBGongNengJian;      // 功能键: the function key.
  Ref<TiaoShu> GBTiao100, GBTiao0;  // 调: the 100 % and 0 % buttons.
  Ref<LaGan> GBLaGan;               // 拉杆: the lever.
  Ref<Node> TrageToZZ,
      TrageToSC;  // Camera targets: the bench (桌子) for the water, the sink (水槽) for the sample.
  std::vector<Ref<Came>> ShiJiao;        // 视角: the viewpoints.
  std::vector<Ref<Node>> ChuShiHua;      // 初始化: whatever else becomes clickable when the work begins.
  std::vector<Ref<Node>> GBKai, GBGuan;  // 开, 关: shown and hidden when the measurement begins.
  Ref<Node> QiCai1, QiCai2;              // 器材: the equipment in use, and tidied up.

  void PlayButton_1();  // The acknowledge button.
  void Ceshi();         // 测试, "test": jumps to the measurement.
  void PlayBuZhou(const std::string& name, bool KG) override;
  bool awaitsWavelength() const override { return GanName == 1 && !wavelengthAccepted_; }

 protected:
  void onEnable() override;

 private:
  // A report, as the rules see it.
  struct Click {
    const std::string& name;
    bool KG;

    bool on(std::string_view object) const { return name == object; }
    bool on(const Component& part) const { return name == part.name(); }
    bool picksUpGun() const { return on("移液枪") && KG; }
  };

  // What a cuvette is moved for.
  enum class CuvetteMove { Out, PourWater, PourSample, IntoChamber };

  BiSeGuan& tube(int number) const { return *GBBiXueGuan.at(number - 1); }
  bool isOpen(int number) const { return tube(number).node().get<RongYei>().Bool_GaiZi; }
  void armCap(int number) { setClickable(tube(number).node().child("Line011"), true); }
  static Came& viewpointOn(const Component& bottle) { return bottle.node().get<Came>(); }
  void setBenchClickable(bool clickable);

  // pipetting.cpp
  void mountTip(Click click, Solution solution, Step next);
  void pipette(Click click, Solution solution, int number);
  void gunToFirstBottle(Solution solution);
  void gunToTube(Solution solution, int number);
  void gunBackToBottle(Solution solution, int number);
  void finishPipetting(Solution solution);
  void putAwayStandard(Click click);
  void putAwayReagent(Click click, Solution solution, Step next);
  void putDownGun(Click click);
  void layGunDown();
  void lockTipAndSpot();
  void beginWater();
  void moveGun(int clip, float time) { startRoutine(MoveToPosition(clip, time)); }
  Routine MoveToPosition(int clip, float time);
  Routine CaiZhi(float time, bool tinted);  // 材质: changes the tip's material.
  Routine moveBottle(Solution solution, bool back);

  // filling.cpp
  void addWater(Click click, int number);
  void addSample(Click click, int number);
  void shake(Click click, int number);
  void lookAt(const Ref<Node>& target, float distance, float heading);
  Routine MoveToBiSeGuan(int number, float time, std::string clip);
  Routine MoveToChunShui(float time, std::string clip, bool KG);
  Routine MoveToShuiYang(bool back);
  Routine MoveToYaoHuangBiSeGuan(int number, bool shakes);

  // measuring.cpp
  void beginMeasuring();
  void measure(Click click);
  void useChamber(Click click, BiSeMin& cuvette);
  void washCuvette(Click click, BiSeMin& cuvette);
  void fillCuvette(Click click, BiSeMin& cuvette);
  void armReading();
  void calibrate(Click click);
  void moveLever();
  Routine FenGuangBiSeGuan(int number, bool toCuvette);  // 分光: a tube in the measurement.
  Routine DaoDiao(int number, BiSeMin& cuvette);         // 倒掉: pours the rinse away.
  Routine FenGuangGuangDuJi(BiSeMin& cuvette, float time, std::string clip, CuvetteMove move);  // A cuvette.

  static Routine busy(const Node& object, std::string clip, float time);

  int GuanName = 1;  // 管: the tube being worked on; while putting away, the stage.
  int GanName = 0;   // 杆: the reading that the lever is armed for, 1 for tube 2; 0 for none.
  int Xianzhi = 0;  // 限制: how far that reading is: 1 after 100 %, 2 with two lever moves to go, 3 with one.
  bool XianZhi1 = false;          // A tube has been lifted for the sample.
  bool Biseguanxianding = false;  // 比色管限定: tube 2 is on its way to the cuvette or there.
  bool wavelengthAccepted_ = false;
};

}  // namespace waterlab::spectro
