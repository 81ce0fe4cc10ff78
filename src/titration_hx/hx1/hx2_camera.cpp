/*
 * Starts the oxygen experiment and passes each click on to the method for the object that was hit.
 * Each frame looks first for the developer's jump, then, once the experiment has begun, for the
 * input that gives the orbit camera back, and last for a click. The table in clickRules knows only
 * object names; whether a click fits the current step is decided in the methods it calls.
 */
#include "titration_hx/hx1/hx2_camera.h"

#include <map>

#include "engine/ui/text.h"
#include "titration_hx/hx1/hints.h"

namespace waterlab::hx {

// Takes references to objects that are shown or hidden later. "LDLSN_F" is hidden as soon as it is
// found and comes back when the burette has been rinsed with thiosulfate.
void HX2Camera::start() {
  Wexo_GKP = find("GKP");
  Wexo_LDLSN_F = find("LDLSN_F").hide();
  Wexo_JiShui = find("JiShui");
  Wexo_RYP = find("RYP");
  setHint(hint::kIntro);
}

void HX2Camera::update() {
  // Comes before the test of QuanJu, so the jumps work even while the intro is still open.
  GLYCS();
  if (!QuanJu) return;
  // Only scrolling up counts, as the value must be above 0. ShiYRP is then cleared, so the camera
  // is switched on once for each lookAt.
  if (ShiYRP && (input().secondary().down || input().mouseScrollWheel() > 0)) {
    orbitCamera().setEnabled(true);
    ShiYRP = false;
  }
  dispatchClick();
}

void HX2Camera::clickRules() {
  // Built once, at the first call. The keys are views of string literals, which live as long as
  // the program; a key made from a temporary string would dangle. Names must match in full, so
  // "ZM_RYP" and "ZM_RYP_G" are separate rules.
  static const std::map<std::string_view, void (HX2Camera::*)()> kRules{
      {"RYP", &HX2Camera::clickEmptyBottle},
      {"Cylinder002", &HX2Camera::clickSampler},
      {"jiazi1", &HX2Camera::clickFirstHoseClamp},
      {"Line002", &HX2Camera::clickRinsedBottle},
      {"jiazi3", &HX2Camera::clickSecondHoseClamp},
      {"YinShen_CSQ3", &HX2Camera::clickFilledBottle},
      {"Box48", &HX2Camera::clickDesk},

      {"LSM_G", &HX2Camera::clickManganeseStopper},
      {"XLG", &HX2Camera::clickGraduatedPipette},
      {"XLG_LSM_Guan", &HX2Camera::clickPipetteScale},
      {"XSQ_Dian", &HX2Camera::clickManganeseBulb},
      {"ZM_RYP", &HX2Camera::clickSampleBottle},
      {"KI_G", &HX2Camera::clickIodideStopper},
      {"XSQ_Dian_KI2", &HX2Camera::clickIodideRinseBulb},
      {"XSQ_Dian_KI", &HX2Camera::clickIodideBulb},
      {"ZM_RYP_G", &HX2Camera::clickSampleStopper},

      {"LiuSuan_G", &HX2Camera::clickAcidStopper},
      {"XSQ_Dian_LiuSuan_XLG_LiuSuan2", &HX2Camera::clickAcidRinseBulb},
      {"XSQ_Dian_LiuSuan", &HX2Camera::clickAcidBulb},
      {"RYP_Zhuan_RYP", &HX2Camera::clickFixedBottle},
      {"RYP_Zhuan_G", &HX2Camera::clickFixedStopper},

      {"ShuiCao", &HX2Camera::clickSink},
      {"shuiNo_Gao", &HX2Camera::clickTap},
      {"JiShui", &HX2Camera::clickPureWater},

      {"HYG", &HX2Camera::clickTransferPipette},
      {"XSQ_HYG_RYP_Zhuan", &HX2Camera::clickSolutionRinseBulb},
      {"XSQ_HYG_RYP_Zhuan2", &HX2Camera::clickSolutionBulb},
      {"GKP", &HX2Camera::clickFlask},

      {"JiaZi_DDG", &HX2Camera::clickClamp},
      {"SuanDDG", &HX2Camera::clickBurette},
      {"LDLSN22", &HX2Camera::clickThiosulfateForRinse},
      {"LDLSN_G22", &HX2Camera::clickThiosulfateForRinse},
      {"LDLSN", &HX2Camera::clickThiosulfate},
      {"LDLSN_G", &HX2Camera::clickThiosulfate},
      {"烧杯", &HX2Camera::clickBeaker},

      {"GKP_CS_2", &HX2Camera::clickFilledFlask},
      {"DDBox", &HX2Camera::clickBead},
      {"DFZSJ", &HX2Camera::clickStarch},
      {"DFZSJJT", &HX2Camera::clickStarchDropper},

      {"DLP", &HX2Camera::lookAtClicked},
      {"LSM", &HX2Camera::lookAtClicked},
      {"KI", &HX2Camera::lookAtClicked},
      {"cscscsc", &HX2Camera::lookAtClicked},
  };
  // An object without a rule is passed over without an error.
  if (const auto rule = kRules.find(clicked().name()); rule != kRules.end()) (this->*rule->second)();
  // Stored after the rule has run, so that a method still finds the name of the press before: with
  // a click on "KI" and then one on "LSM", the second finds "KI" here.
  MingZi = clicked().name();
}

void HX2Camera::lookAt(Node& target) {
  // Lets update switch the orbit camera on again at the next right click or upward scroll.
  ShiYRP = true;
  aim({.target = target});
}

void HX2Camera::GLYCS() {
  // The console is looked up only in the frame in which Return goes down, and nothing happens if
  // it is not found.
  const Node* console = input().keyDown(Key::Return) ? tryFind("GLY") : nullptr;
  if (!console) return;
  const std::string& stage = console->child("Text").get<Text>().text;
  // The text has to be exactly "6" or "7"; any other entry is ignored.
  if (stage == "6") {
    hide("ZM/SY_RYP");
    show("ZM/RYP_Zhuan");
    show(XLG_F2);
    hide("XLG_F");
    setHint(hint::kShortcutToTransfer);
  } else if (stage == "7") {
    enable<Animator>(Wexo_GKP);
    orbitCamera().setEnabled(true);
    enable<Animator>("DDG/JiaZi_DDG");
    show("ZM/RYP_Zhuan");
    // Goes on as if the clamp had been clicked: after 1.5 seconds the routine sets
    // kWashAlkalineBurette.
    startRoutine(JiaZi_DDG_ie());
  }
}

}  // namespace waterlab::hx
