#pragma once

#include "engine/core/node.h"
#include "engine/ui/text.h"
#include "spectro/bench/hints.h"

namespace waterlab::spectro {

class BiSeGuan;
class BiSeMin;
class ChunShui;
class ShuiYang;
class YiYeQiang;
class maxCamera;

// The steps of an experiment, in order.
enum class Step {
  Intro,
  CleanTubes,
  FirstTip,
  Standard,
  PutAwayStandard,
  Water,
  Sample,
  SecondTip,
  SecondReagent,
  PutAwaySecondReagent,
  ThirdTip,
  ThirdReagent,
  PutAwayThirdReagent,
  PutDownGun,
  Shaking,
  Measuring,
  Plotting,
  Finished,
};

// What is pipetted in a step, if anything.
std::optional<Solution> solutionOf(Step step);

// What the things on the bench know of the scene controller.
class Bench : public Component {
 public:
  explicit Bench(const Experiment& experiment) : experiment(experiment) {}

  const Experiment& experiment;
  Step BuShu = Step::Intro;                       // 步数: the step.
  Ref<Text> CaoZuoTiShi;                          // 操作提示: the hint label.
  Ref<Text> CuoWuTishi;                           // 错误提示: the error line.
  Ref<Node> GBButtonZhiDaole;                     // 知道了: the acknowledge button.
  Ref<maxCamera> MainCame;                        // The orbit camera.
  std::array<Ref<BiSeGuan>, kTubes> GBBiXueGuan;  // 比色管: the tubes.
  Ref<BiSeMin> GBBiSeMin1, GBBiSeMin2;            // 比色皿: the cuvettes, for the blank and for the rest.
  Ref<ChunShui> GBChunShui;                       // 纯水: the pure-water bottle.
  Ref<ShuiYang> GBShuiYang;                       // 水样: the sample bottle.
  Ref<YiYeQiang> GBYiYeQiang;                     // 移液枪: the pipette gun.
  Ref<Node> GBBiSeGuanJiaZi;                      // 架子: the tube rack.

  // 步骤, "step": runs the rules for one click, to the end. Only the gun's and the chamber's `KG` matter.
  virtual void PlayBuZhou(const std::string& name, bool KG) = 0;
  // The calibration has begun, and the wavelength has not been accepted yet.
  virtual bool awaitsWavelength() const = 0;

  // 提示: shows a hint, at once or after a wait. No request cancels another; the last one written stays.
  void TiShi(std::string hint) { CaoZuoTiShi->text = std::move(hint); }
  void TiShi(float delay, std::string hint);
  void setNotice(std::string notice) { CuoWuTishi->text = std::move(notice); }
};

// Something on the bench that takes part in the experiment. A press reports its name.
class BenchComponent : public Component {
 public:
  explicit BenchComponent(Bench& bench) : ASS(bench) {}

 protected:
  void report(bool KG = true) { ASS.PlayBuZhou(name(), KG); }

  Bench& ASS;  // The scene controller.
};

// Repeats an action while a press is held. The first step comes one period after the press.
class HoldRepeat {
 public:
  float delay = 0.1f;  // A step is due when strictly more than this has passed.
  bool isDown = false;

 protected:
  void beginHold(const Scene& scene);
  bool stepDue(const Scene& scene);

 private:
  std::int64_t lastIsDownTime = 0;  // In frames.
};

// An arrow that steps a value while it is held.
class Arrow : public Component, public HoldRepeat {
 public:
  bool Zuo = false;  // 左, "left": raises the value.
  bool You = false;  // 右, "right": lowers it.

  void onMouseDown() override { beginHold(scene()); }
  void onMouseUp() override { isDown = false; }
  void onMouseExit() override { isDown = false; }

 protected:
  virtual void raise() = 0;
  virtual void lower() = 0;
  void update() override;
};

void setClickable(const Node& object, bool clickable);
bool isClickable(const Node& object);
inline void setClickable(const Component& part, bool clickable) { setClickable(part.node(), clickable); }

void play(const Node& object, std::string_view clip);

// Switches the object's animator on and runs a state from its beginning, backwards if `speed` is negative.
void runState(const Node& object, std::string_view state, float speed);

}  // namespace waterlab::spectro
