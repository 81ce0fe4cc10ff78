#pragma once

#include "titration_hx/common/controller.h"

namespace waterlab::hx {

// The controller of scene "HX0": a water sample is titrated with hydrochloric acid, first against
// phenolphthalein and then, with boiling, against methyl red and methylene blue.
class HX0 : public Controller {
 public:
  Ref<Node> SD_DDG_WY;  // 水滴: the drop that a DDG_ShuiDi1 copies.

 protected:
  void start() override;
  void update() override;
  void clickRules() override;

 private:
  void Down_Wexo();  // The frame's drags and click.
  void Up_Wexo();    // The frame's release.

  // Washing the glassware and taking the sample (sampling.cpp).
  void clickFlask();
  void clickPureWater();
  void clickTap();
  void clickSink();
  void clickPipette();
  void clickSampleBottle();
  void clickBulbs();
  Routine QXGKP();                  // Washes the flask at the tap.
  Routine QXGKP2();                 // Pours out the rinse portion.
  Routine JiShui_GKP_SC_F2_F_ie();  // Rinses the flask with pure water.
  Routine HYG1_ie();                // Washes the pipette at the tap,
  Routine HYG1_ie2();               // and again after use.
  Routine HYGShuiPingXi_F_ie();     // Rinses it with pure water,
  Routine HYGShuiPingXi_F_ie2();    // and again after use.
  Routine XSQ_HYG_RYP_Zhuan_ie3();  // Draws the rinse portion.
  Routine XSQ_HYG_RYP_Zhuan_ie2();  // Draws the sample.
  Routine GKP_HYG_ie2();            // Delivers the rinse portion.
  Routine GKP_HYG_ie();             // Delivers the sample.
  Routine GKP_SY_ie_1();            // Brings the pipette back to the sample bottle.
  Routine deliver(std::string assembly, hint::Hint next);

  // Preparing and reading the burette (burette.cpp).
  void clickBurette();
  void clickLooseBurette();
  void clickAcid();
  void clickStand();
  Routine SSDDG_ie(Ref<Node> burette);  // Takes it from its clamp.
  Routine SSDDG_SNG_ie();               // Washes it at the tap.
  Routine SSDDG_JiShui_ie();            // Rinses it with pure water.
  Routine LDLSN_SSDDG_ie();             // Rinses it with the acid.
  Routine LDLSN_SSDDG_ie2();            // Fills it.
  Routine DDJ_ie1();                    // Clamps it again.

  // The indicators (indicators.cpp).
  void clickPhenolphthalein();
  void clickSampleFlask();
  void clickMixedIndicator();
  void clickDropper();
  Routine DFZSJ_ie1();     // Takes the phenolphthalein.
  Routine DFZSJJT_ie();    // Adds two drops of it.
  Routine JTDG_CS2_ie();   // Dips the dropper into the mixed indicator.
  Routine Sphere002_ie();  // Adds that, and washes the dropper.

  // The three titrations and the boiling (titration.cpp).
  void clickStandBase();
  void clickStove();
  void clickStopcock();
  bool turnStopcock();
  void swapSolution(const char* hidden, const char* shown);
  void dragFirstTitration();
  void dragSecondTitration();
  void dragLastTitration();
  bool closedAgain(bool& wasClosed, hint::Hint whileOpen);
  Routine Wexo_GKP_DDJ_ie();  // Puts the flask under the burette.
  Routine DCL_ie();           // Boils it.

  Ref<Node> Wexo_HYG2;      // The rinsed pipette in its rack.
  Ref<Node> wexo_LiuSuan;   // The acid.
  Ref<Node> Wexo_FT;        // 酚酞: the phenolphthalein.
  Ref<Node> Wexo_GKP_DDJ;   // The flask under the burette.
  Ref<Node> Wexo_JTDG_CS2;  // The mixed indicator's dropper.

  // The stopcock (SSDDG_KG) in each of the three titrations.
  bool SSDDG_KG_bool = false;       // First: armed,
  bool SSDDG_KG_bool2 = false;      // held,
  bool SSDDGKG_bool22 = false;      // has been open.
  bool SSDDG_KG_bool33_ok = false;  // Second: armed,
  bool SSDDG_KG_bool33 = false;     // held,
  bool SSDDGKG_bool33 = false;      // has been closed.
  bool SSDDG_KG_bool4_ok = false;   // Last: armed,
  bool SSDDG_KG_bool4 = false;      // held,
  bool SSDDGKG_bool44 = false;      // has been closed.
};

}  // namespace waterlab::hx
