#pragma once

#include "engine/physics/raycast.h"
#include "titration_hx/common/titration_component.h"

namespace waterlab::hx {

// The frame of the three scene controllers, which sit on "Main Camera": the click dispatch, and the stretches
// of procedure that the experiments have in common.
class Controller : public TitrationComponent {
 public:
  // A DDG_ShuiDi has landed.
  virtual void dropLanded() {}

 protected:
  // On a press that hits something, runs `clickRules`.
  void dispatchClick();
  virtual void clickRules() = 0;

  Node& clicked() const { return *H_SX.node; }
  bool hit(std::string_view name) const { return clicked().name() == name; }

  // One branch of a click rule. It is skipped as a whole while a routine that it started is still running, so
  // a second click cannot write a late hint over later steps. Each lambda in the source is its own branch.
  template <class Effects>
  void branch(Effects effects) {
    static char identity;
    runBranch(&identity, effects);
  }

  // A branch for one hint; true if that hint was showing, so that `||` chains alternatives.
  template <class Effects>
  bool at(hint::Hint text, Effects effects) {
    if (!hintIs(text)) return false;
    branch(effects);
    return true;
  }

  // Starts a routine for the branch being run. Outside any branch, runs of it may overlap.
  void run(Routine routine) { startRoutine(std::move(routine), branch_); }

  // The conical flask at the sink (flask_washing.cpp). `flask` is the path of one of the sink's flasks.
  Routine swirlUnderTap();
  Routine rinseFlaskWithPureWater();
  Routine pourOut(std::string flask, float& level);

  // The transfer pipette (pipetting.cpp). `assembly` is the path of a pipette with its bulb and hands.
  static std::string handOf(const std::string& assembly);
  Routine showTapWash();
  Routine washPipetteUnderTap();  // The same, in place of `Wexo_HYG`.
  void showPipetteRinse();
  Routine fillPipette(std::string assembly, float& level);
  Routine drawIntoPipette(std::string assembly, float& level);  // The same, and a pause.
  Routine setToMark(std::string assembly, std::string bulb, float step, float tick);
  Routine runOutIntoFlask(std::string assembly, int steps);
  void finishDelivery(hint::Hint next);

  // The graduated pipette (graduated_pipette.cpp). `display` is the path of one of the sink's "QshuiXiXLG".
  Routine washGraduatedPipette(std::string display, Ref<Node> pipette, float lastWait);
  Routine pourOffGraduatedPipette(std::string display);
  void showGraduatedPipetteRinse(float heading = -86);
  void endPureWaterRinse(const char* display = "SC/XiXLG");

  // The alkaline burette (alkaline_burette.cpp). Each scene adds its own camera presets to these.
  Routine washBuretteUnderTap();     // Follows the showing of the tap's water; asks for pure water.
  void showBuretteRinse();           // For a click on the wash bottle.
  Routine squirtIntoBurette();       // The pure-water rinse: its first 3 s,
  Routine drainPureWater();          // and the rest.
  Routine pourRinsePortion();        // Thiosulfate for the rinse; its display is left shown.
  Routine drainBurette(float rest);  // Of whichever burette is shown at the sink.
  Routine fillBurette(float rest);   // Asks for the start reading.
  void viewStartReading();           // Asks for the clamp.
  void showFinalReading(const std::string& burette, int image);  // "DDGJSYM2" to "DDGJSYM5", by number.
  int drawFinalReading(const std::string& burette);              // Shows one by chance; returns its number.

  Hit H_SX;                // 射线, "ray": what the last press hit.
  Ref<Node> Wexo_GKP;      // The conical flask on the bench.
  Ref<Node> Wexo_HYG;      // The transfer pipette.
  Ref<Node> Wexo_JiShui;   // The pure-water bottle.
  Ref<Node> Wexo_LDLSN_F;  // 硫代硫酸钠: the thiosulfate bottle.

  // Liquid levels. They carry over from one routine to the next.
  float QXGKP_float = 0;                      // 清洗, "wash": the flask being poured out.
  float QXGKP_float2 = 0;                     // The same after the pure-water rinse.
  float QXGKP_float3 = 4;                     // The flask under the wash bottle.
  float XSQ_HYG_RYP_Zhuan_ie_float2 = 0.49f;  // The pipette under the bulb.
  float GKP1_ie_float = -0.52f;               // The pipette that delivers.
  float GKP_001_float = 0.5f;                 // The flask that receives.

 private:
  Routine pourThiosulfate();
  void runBranch(const void* identity, const std::function<void()>& effects);

  const void* branch_ = nullptr;
};

}  // namespace waterlab::hx
