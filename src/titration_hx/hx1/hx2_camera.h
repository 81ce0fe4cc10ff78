#pragma once

#include "titration_hx/common/controller.h"

namespace waterlab::hx {

// The controller of scene "HX1": the oxygen in a water sample is fixed with manganese sulfate and alkaline
// iodide, and the iodine that acid then sets free is titrated with thiosulfate.
class HX2Camera : public Controller {
 public:
  bool QuanJu = false;  // 全局, "global": the experiment has begun.
  Ref<Node> Wexo_RYP;   // 溶氧瓶: the empty oxygen bottle on the bench.
  Ref<Node> XLG_F2;     // 吸量管: the graduated pipette, back in its rack.

  void dropLanded() override { ++DDBox_int; }

 protected:
  void start() override;
  void update() override;
  void clickRules() override;

 private:
  void GLYCS();  // 管理员测试: the developer's jumps to later stages.
  void lookAt(Node& target);
  void lookAtClicked() { lookAt(clicked()); }

  // Taking the sample (sampling.cpp).
  void clickEmptyBottle();
  void clickSampler();
  void clickFirstHoseClamp();
  void clickRinsedBottle();
  void clickSecondHoseClamp();
  void clickFilledBottle();
  void clickDesk();
  Routine CSQ_V3();      // Turns the camera to the sampler.
  Routine YiMian_IE();   // Runs a rinse portion into the bottle.
  Routine DaoBo();       // Pours it away.
  Routine YiMian_IE2();  // Fills the bottle until it overflows.
  Routine CSQ3_RYP_G();  // Stoppers it.

  // Fixing the oxygen with manganese sulfate and alkaline iodide (fixing.cpp).
  void clickManganeseStopper();
  void clickGraduatedPipette();
  void clickPipetteScale();
  void clickManganeseBulb();
  void clickSampleBottle();
  void addManganese();
  void addIodide();
  void clickIodideStopper();
  void clickIodideRinseBulb();
  void clickIodideBulb();
  void clickSampleStopper();
  Routine XLGDH1();                // Takes the pipette to the manganese sulfate,
  Routine XSQDH1();                // draws that,
  Routine Shou_Guan_ST22_ie();     // and delivers it.
  Routine KI_G_ie();               // Takes the pipette to the iodide,
  Routine KI_IE_YM(Ref<Node> tt);  // draws a rinse portion with the bulb `tt`,
  Routine KI_IE_YM2();             // draws the dose,
  Routine XLG_RYP_YMXJ();          // and delivers it.
  Routine ZM_RYP_G_ie();           // Inverts the bottle and lets the precipitate settle.

  // Dissolving the precipitate in sulfuric acid (acidifying.cpp).
  void clickAcidStopper();
  void clickAcidRinseBulb();
  void clickAcidBulb();
  void clickFixedBottle();
  void addAcid();
  void clickFixedStopper();
  Routine drawAcid(std::string pipette, hint::Hint next);
  Routine LiuSuan_G_ie2();                    // Takes the pipette to the acid,
  Routine XSQ_Dian_LiuSuan_ie22();            // draws a rinse portion,
  Routine XSQ_Dian_LiuSuan_ie();              // draws the dose,
  Routine XLG_LiuSuan_ie();                   // and delivers it.
  Routine RYP_Zhuan_G_ie(Ref<Node> stopper);  // Inverts the bottle until it is clear.

  // The sink, the tap and the wash bottle; the graduated pipette and the flask there (washing.cpp).
  void clickSink();
  void clickTap();
  void clickPureWater();
  void washAfterReagent();
  void rinseAfterReagent();
  Routine TS_YD(hint::Hint text);      // 提示, "hint": shows it a little later.
  Routine QshuiXiXLG(Ref<Node> XLG);   // Washes the pipette `XLG` at the tap: after manganese sulfate,
  Routine QshuiXiXLG2(Ref<Node> XLG);  // iodide,
  Routine QshuiXiXLG3(Ref<Node> XLG);  // acid.
  Routine JiShui_ie();                 // Rinses it with pure water: after manganese sulfate,
  Routine JiShui_ie2();                // iodide,
  Routine JiShui_ie3();                // acid.
  Routine QshuiXiXLG4_ie();            // Pours off its rinse portion of iodide,
  Routine QshuiXiXLG5_ie();            // acid.
  Routine rinseThreeTimes(const char* washDisplay, float heading);
  Routine pourOffRinsePortion(const char* display);
  Routine QXGKP();                  // Washes the flask at the tap,
  Routine JiShui_GKP_SC_F2_F_ie();  // and rinses it with pure water.

  // Pipetting the solution into the flask (transfer.cpp).
  void clickTransferPipette();
  void clickSolutionRinseBulb();
  void clickSolutionBulb();
  void clickFlask();
  void pourOffSolution();
  void washUsedPipette();
  void washUnusedPipette();
  Routine HYG_RYP_ie(Ref<Node> pipette);  // Takes the pipette and opens the bottle,
  Routine HYG_RYP_XSQ_ie();               // dips it,
  Routine XSQ_HYG_RYP_Zhuan_ie();         // draws a rinse portion,
  Routine ShuiCao_DaoShiJi_ie();          // pours that off,
  Routine XSQ_HYG_RYP_Zhuan_ie2();        // draws 50 mL,
  Routine GKP1_ie();                      // delivers them,
  Routine HYG_RYP_Zhuan2_ie();            // and washes the pipette.
  Routine shuiNo_Gao_YYG_ie();            // Washes it at the tap before use.
  Routine HYGShuiPingXi_F_ie();           // Rinses it with pure water.

  // Preparing the burette (burette.cpp).
  void clickClamp();
  void clickBurette();
  void clickThiosulfateForRinse();
  void clickThiosulfate();
  void clickBeaker();
  void washBurette();
  void expelBubble();
  Routine JiaZi_DDG_ie();           // Takes it from its clamp.
  Routine SuanShiDDG_DaoShui_ie();  // Washes it at the tap.
  Routine ShuiPing_SSDDG_v3_ie();   // Rinses it with pure water,
  Routine LDLSN_SC_ie22();          // and with thiosulfate.
  Routine LDLSN_SC_ie();            // Fills it.
  Routine FHDDJ();                  // 放回滴定架: clamps it again.
  Routine ShaoBei_ie();             // 烧杯: the beaker goes under it.

  // The titration (titration.cpp).
  void clickFilledFlask();
  void clickBead();
  void clickStarch();
  void clickStarchDropper();
  void releaseDrop(Node& flask);
  void reachPaleYellow(Node& flask);
  void reachEndPoint(Node& flask);
  void setSolutionColor(Color color);
  Routine GKP10_ie();     // Puts the flask under the burette.
  Routine DFZSJJT_ie1();  // Adds the starch.
  Routine SuanDDG_ie();   // Reads the burette.

  std::string MingZi;        // 名字, "name": what the press before this one hit.
  std::string WuTi_name1;    // 物体, "object": the reagent that the graduated pipette last held.
  bool ShiYRP = false;       // A right click or the wheel is to switch the orbit camera on.
  bool RYP_ZM_bool = false;  // The filled bottle may be put on the desk.
  int QiPao = 0;             // 气泡, "bubble": presses of the bead to expel them.
  int DDBox_int = 0;         // Drops that have landed.
  int finalImage = 2;        // Which "DDGJSYM" shows the end point.

  // Liquid levels.
  float shu = 0;                             // The bottle's rinse portion.
  float shu2 = 52;                           // The bottle being filled; a texture scale.
  float Shu_RYP = -2;                        // Manganese sulfate being delivered.
  float XLG_RYP_YMXJ_float = -2;             // Iodide being delivered.
  float XLG_LiuSuan_float = 0;               // Acid being drawn,
  float XLG_LiuSuan_ie_float = -2;           // and delivered.
  float XLGYT1_Shu = 0;                      // Pure water in the graduated pipette.
  float XSQ_HYG_RYP_Zhuan_ie_float = 0.49f;  // The transfer pipette's rinse portion.
};

}  // namespace waterlab::hx
