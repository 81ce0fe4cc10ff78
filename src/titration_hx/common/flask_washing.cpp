#include "titration_hx/common/controller.h"
#include "titration_hx/common/spinners.h"

namespace waterlab::hx {

// Fills the flask at the low tap, swirls it and pours it out.
Routine Controller::swirlUnderTap() {
  show("SC/Di_LiuShui");
  show("SC/GKP_SC_F1");
  co_await seconds(1);
  hide("SC/GKP_SC_F1");
  show("SC/GKP_SC_F");
  hide("SC/Di_LiuShui");
  enable<GKP_SC_F>("SC/GKP_SC_F");
  co_await seconds(1);
  disable<GKP_SC_F>("SC/GKP_SC_F");
  enable<Animator>("SC/GKP_SC_F");
  co_await seconds(0.5f);
  co_await pourOut("SC/GKP_SC_F", QXGKP_float);
  co_await seconds(0.3f);
  hide("SC/daoshui2");
  hide("SC/GKP_SC_F");
  show(Wexo_GKP);
}

// Squirts pure water into the flask and pours it out.
Routine Controller::rinseFlaskWithPureWater() {
  show("SC/GKP_SC_F/GKP_SC/BanYM");
  hide(Wexo_JiShui);
  aim({.target = find("SC/SC_V3")});
  hide(Wexo_GKP);
  show("SC/GKP_SC_F2");
  show("SC/JiShui_GKP_SC_F2_F");
  co_await levelLoop({QXGKP_float3, -0.05f, "SC/GKP_SC_F2/GKP_SC/对象001"}, 100, 0.005f);
  co_await seconds(0.5f);
  hide("SC/GKP_SC_F2");
  hide("SC/JiShui_GKP_SC_F2_F");
  show("SC/GKP_SC_F");
  enable<Animator>("SC/GKP_SC_F");
  co_await seconds(0.7f);
  co_await pourOut("SC/GKP_SC_F", QXGKP_float2);
  hide("SC/daoshui2");
  hide("SC/GKP_SC_F");
  show(Wexo_GKP);
  show(Wexo_JiShui);
}

// Empties a tipped flask. The stream is left running.
Routine Controller::pourOut(std::string flask, float& level) {
  show(flask + "/GKP_SC/QuanYM");
  hide(flask + "/GKP_SC/BanYM");
  const Flow emptying{level, 0.04f, flask + "/GKP_SC/QuanYM"};
  co_await levelLoop(emptying, 15, 0.001f);
  show("SC/daoshui2");
  co_await levelLoop(emptying, 15, 0.001f);
}

}  // namespace waterlab::hx
