#pragma once

#include "alkalinity/bench_component.h"

namespace waterlab::alkalinity {

// These lie on the cameras under "WEXOCamera2". Each casts its own clicks while its view is shown, whether or
// not the controller's input is locked.

// The flask under the low tap ("Camera2"), or the pipette under the high one ("Camera2_HYG").
class Camera_Script : public BenchComponent {
 protected:
  void start() override;
  void update() override;

 private:
  void clickHighTap();
  void clickLowTap();
  std::string flaskModel() const;
  Routine YM_WeXOZhiZao();  // 液面, "level": the pipette fills.
  Routine GKP_YM_SJ();      // The flask fills.
  Routine ieDHDHDH2();      // The pipette is emptied.
  Routine jieshu();         // 结束, "end": the flask is emptied and handed back.

  float floattttt_GKP = 3.63f;  // The flask's level.
  int shuiNo_DJ = 0;            // Clicks on a tap since it was closed.
  bool DianJi_bool = true;      // Clicks are taken.
};

// The flask is rinsed from the wash bottle.
class Camera2_2 : public BenchComponent {
 protected:
  void update() override;

 private:
  void squeeze();
  void stopSqueezing();
  Routine GKP_YM_SJ();  // The flask fills.
  Routine SPSGKP2();    // It is emptied and handed back.
  Routine ieDHDHDH();   // The pipette is emptied.

  float floattttt_GKP = 3.63f;  // The flask's level.
  int dianji_Shui = 0;          // Clicks on the wash bottle since the last pour.
  bool BK = true;               // The high tap answers.
};

// The burette at the sink: washed, and looked at once it is filled.
class Camera22222_Stricp : public BenchComponent {
 public:
  Ref<Node> didingguan123;  // 滴定管: the burette in the hand.

 protected:
  void update() override;

 private:
  Routine DDGie22();      // The burette drains,
  Routine DDGie223344();  // is rolled and emptied.
  Routine TuiJIn();       // 推进, "push in": the camera approaches the meniscus.
  Routine Liang_m2();     // The burette goes back to its stand.

  bool yiyi = true;  // The wash has not run yet.
};

// 电磁炉: the stove is switched on.
class Camera_DCL : public BenchComponent {
 protected:
  void update() override;
};

// The burette is read.
class Camera__DDG : public BenchComponent {
 protected:
  void start() override;
  void update() override;
};

}  // namespace waterlab::alkalinity
