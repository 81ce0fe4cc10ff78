#pragma once

#include "titration_hx/common/controller.h"

namespace waterlab::hx {

// The controller of scene "HX33": a water sample is boiled with alkaline permanganate, and what is left of
// that is titrated as iodine with thiosulfate. Then the same again with pure water, for the blank.
class HX3 : public Controller {
 public:
  // Clicks on the burette's bead (DDBox).
  int DDBox_int = 0;   // The sample, in either phase.
  int DDBox_int2 = 0;  // The blank, to pale yellow,
  int DDBox_int3 = 0;  // and until the blue is gone.

  void MK();  // Looks closely at what was clicked.

 protected:
  void start() override;
  void update() override;
  void clickRules() override;

 private:
  void lookCloselyAt(Node& target);
  void lookOverBench(float pitch);
  void skipToAlkali();

  // The tap, the pure-water bottle and the sink, which serve every stage (washing.cpp).
  void clickTap();
  void clickPureWater();
  void clickSink();
  Routine HYG1_ie();                   // The transfer pipette at the tap: before use,
  Routine HYG1_ie2();                  // after the sample,
  Routine HYG1_ie3();                  // after the permanganate,
  Routine HYG1_ie322();                // after the blank's water,
  Routine HYG1_ie32266();              // and after the blank's permanganate.
  Routine HYGShuiPingXi_F_ie();        // With pure water: before use,
  Routine HYGShuiPingXi_F_ie2();       // after the sample,
  Routine JiShui_ie33();               // after the permanganate,
  Routine JiShui_ie3322();             // after the blank's water,
  Routine JiShui_ie6666();             // and after the blank's permanganate.
  Routine HYG_Xi3_ie();                // With the sample.
  Routine QshuiXiXLG(Ref<Node> XLG);   // The graduated pipette at the tap: before use,
  Routine QshuiXiXLG2(Ref<Node> XLG);  // after the alkali,
  Routine LS_SG_GKP();                 // after the acid,
  Routine QshuiXiXLG4_ie();            // and after the blank's alkali.
  Routine JiShui_ie();                 // With pure water: before use,
  Routine JiShui_ie22();               // after the alkali,
  Routine JiShui_ie3_LS();             // after the acid,
  Routine JiShui_ie66();               // and after the blank's alkali.
  Routine washUsedPipette(hint::Hint next);
  Routine rinseWithOwnContents(const char* pipette, const char* bottle);
  Routine finishRinse(const char* display);
  Routine rinseAndPutBackGraduatedPipette();

  // The sample and its glass beads (sampling.cpp).
  void clickPipette();
  void clickSampleBottle();
  void clickSampleBulbs();
  void clickEmptyFlask();
  void clickBead();
  Routine HYG_ie1();                // Carries the pipette to the sink.
  Routine XSQ_HYG_RYP_Zhuan_ie3();  // Draws the rinse portion.
  Routine HYG_RYP_Zhuan2_ie();      // Offers the bulb for the sample.
  Routine XSQ_HYG_RYP_Zhuan_ie2();  // Draws the first portion.
  Routine GKP_HYG_ie();             // Delivers it, and a second one.
  Routine deliverSecondPortion();
  Routine BLQ_ie();  // 玻璃球: a bead falls into the flask.

  // Sodium hydroxide (QXHN) and permanganate (GMSJ) for the sample (reagents.cpp).
  void clickGraduatedPipette();
  void clickAlkali();
  void clickPermanganatePipette();
  void clickSampleFlask();
  Routine XLG_F_ie(Ref<Node> gg);     // Opens the alkali and puts the pipette in.
  Routine XSQ_QXHN_F_ie();            // Draws it.
  Routine XLG_QXHN_F_DZXP();          // Delivers it.
  Routine HYG_JiShui_ie22_ie();       // Opens the permanganate and puts the pipette in.
  Routine XSQ_GMSJ_ie678();           // Draws a rinse portion.
  Routine GaoMengSuanJia_RunXi_ie();  // Rinses twice, and draws the dose.
  Routine GKP_Wai_ie();               // Delivers it.
  Routine drawPermanganate(float& level);

  // Boiling, sulfuric acid (LiuSuan, LS) and potassium iodide (DHJ) (digestion.cpp).
  void clickStove();
  void clickHotFlask();
  void clickAcidPipette();
  void clickCooledFlask();
  void clickIodide();
  Routine GKP_ZM_3_ie();            // Boils the sample and counts the minutes.
  Routine GKP_ZM_3_H_SX_ie();       // Takes it off the stove.
  Routine XLG_F_LS_ie();            // Puts the pipette into the acid.
  Routine XSQ_Dian_LiuSuan_b_ie();  // Draws the acid.
  Routine XSQ_Dian_LiuSuan_ie();    // The same with a spare bulb, and without a hint.
  Routine GKP_ZM_4_ie();            // Delivers it.
  Routine DHJ_ie();                 // Weighs the iodide.
  Routine tianping_Plane_ie();      // Tips it into the flask.

  // Preparing the burette (burette.cpp).
  void clickBurette();
  void clickThiosulfate();
  void clickClamp();
  Routine SuanDDG1_ie();            // Takes it from its clamp.
  Routine SuanShiDDG_DaoShui_ie();  // Washes it at the tap.
  Routine ShuiPing_SSDDG_v3_ie();   // Rinses it with pure water,
  Routine LDLSN_SC_ie226622();      // and with thiosulfate.
  Routine LDLSN_SC_ie();            // Fills it.
  Routine FHDDJ();                  // 放回滴定架: clamps it again.

  // Both titrations (titration.cpp).
  void clickBuretteBead();
  void clickStarch();
  void placeSample();
  bool releasesDrop(int& count, const char* drop);
  void titrateSampleToYellow();
  void titrateSampleToEnd();
  void titrateBlankToYellow();
  void titrateBlankToEnd();
  void viewFinalReading(int image, const std::string& view);
  Routine DFZSJ_yes3_ie();  // Starch for the sample,
  Routine DFZSJ_F_66_ie();  // and for the blank.

  // Making up the blank in the second flask (ZXP) (blank.cpp).
  void clickBlankPipettes();
  void clickBlankFlask();
  Routine HYG_RYP_Zhuan6_ie();           // Puts the pipette into pure water.
  Routine XSQ_HYG_RYP_Zhuan6_H_SX_ie();  // Measures two portions of it.
  Routine BLQ_ie22();                    // A bead falls into the flask.
  Routine XLG_QXHN_F222_ie();            // Puts the graduated pipette into the alkali.
  Routine XSQ_QXHN_F222_ie();            // Draws and delivers that.
  Routine XSQ_GMSJ_ie66();               // Draws the permanganate.
  Routine HYG_GMSJ66_ie();               // Delivers it.
  Routine ZXP2_ie();                     // Boils the blank.
  Routine ZXP2_3_ie();                   // Puts it under the burette.

  Ref<Node> Wexo_HYG2;  // The rinsed transfer pipette in its rack.
  Ref<Node> XLG_F;      // 吸量管: the graduated pipette.
  Ref<Node> Wexo_ZXP;   // 锥形瓶: the blank's flask.

  // Liquid levels of the sample's stages.
  float XLG_QXHN_F_DZXP_shu = -1;    // The pipette that delivers the alkali.
  float XSQ_GMSJ_ie_float = 0.5f;    // The pipette that draws the permanganate,
  float GKP_Wai_float_ie2 = -0.55f;  // the one that delivers it,
  float GKP_Wai_float_ie = 0.6f;     // and the flask.
  float GKP_ZM_4_ie_float = -1;      // The pipette that delivers the acid.

  // Those of the blank.
  float XSQ_HYG_RYP_Zhuan6_H_SX_ie_shu = 0.49f;     // Water: the pipette,
  float XSQ_HYG_RYP_Zhuan6_H_SX_ie_shu_ZXP = 0.5f;  // and the flask.
  float XSQ_QXHN_F222_ie_float = 0.5f;              // Alkali: the pipette,
  float XSQ_QXHN_F222_ie_float_ZXP = 0.2f;          // and the flask.
  float XSQ_GMSJ_ie_float66 = 0.5f;                 // Permanganate: the pipette that draws,
  float HYG_GMSJ66_ie66 = -0.54f;                   // the one that delivers,
  float HYG_GMSJ66_ie662 = 0.1235f;                 // and the flask.

  float BLQ_ie22_float = 0;  // Beads in the blank's flask.
};

}  // namespace waterlab::hx
