#pragma once

#include "engine/text/print.h"
#include "spectro/bench/bench.h"

// The controls of the instrument. None tests the step: their colliders decide when they can be pressed.
namespace waterlab::spectro {

// 按钮: the wavelength knob. One press opens its close-up, the next leaves it and reports.
class AnNiu : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;

  int Seep = 330;                 // The wavelength, nm.
  Ref<Node> Zuo, You;             // 左, 右: the arrows.
  Ref<Node> Zhuan;                // 转: the part that turns.
  Ref<Node> Targetto, ManCameTo;  // What the camera looks at in the close-up, and after it.
  std::vector<Ref<Node>> GuanBi;  // 关闭: not clickable during the close-up.

  void Shang();  // 上, "up".
  void Xia();    // 下, "down".
  void onMouseDown() override;

 private:
  void turnBy(int steps);
  void LaunchProjectile();  // Holds the view still.

  bool KG = false;  // The close-up is open.
};

// 旋转: an arrow beside the knob.
class XuanZhuan : public Arrow {
 public:
  explicit XuanZhuan(AnNiu& knob) : GBAnNiu(knob) {}

 private:
  void raise() override { GBAnNiu.Shang(); }
  void lower() override { GBAnNiu.Xia(); }

  AnNiu& GBAnNiu;
};

// A press opens the close-up of the instrument's panel, and the next one closes it.
class Cameto : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;

  Ref<Node> Targetto, ManCameTo;  // What the camera looks at in the close-up, and after it.
  Ref<AnNiu> knob;
  std::vector<Ref<Node>> GuanBi;  // 关闭: not clickable during the close-up.

  void onMouseDown() override;

 protected:
  void update() override;

 private:
  bool KG = false;  // The close-up is open.
};

// 面板, "panel": the function key, which goes round the four modes.
class MianBan : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;
  static constexpr std::array<std::string_view, 4> kModes{"吸光度", "透射比", "浓度", "斜率"};

  std::array<Ref<Node>, 4> lamps;  // One for each mode.
  std::string_view Dangwei;        // 挡位: the mode; empty before the first press.

  void onMouseDown() override;

 private:
  std::size_t Seep = 0;  // The mode that comes next.
};

// 调数: the 100 % or the 0 % button. Presses put its two texts on the display in turn.
class TiaoShu : public BenchComponent {
 public:
  TiaoShu(Bench& bench, TextMesh& display, std::string text1, std::string text2)
      : BenchComponent(bench), display(display), text1(std::move(text1)), text2(std::move(text2)) {}

  TextMesh& display;

  void onMouseDown() override;

 private:
  std::string text1, text2;
  bool KG = false;  // `text2` comes next.
};

// 拉杆: the lever of the sample holder.
class LaGan : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;

  bool KG = false;  // 开关, "switch": pulled out.

  void onMouseDown() override { startRoutine(MoveToLaGan()); }

 private:
  Routine MoveToLaGan();
};

// 盒子: the sample chamber. It reports presses while it is open, and the closing of its lid.
class hezi : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;

  bool Bool_GaiZi = false;  // 盖子: the lid is open.

  void GaiziBool(bool open);
  void onMouseDown() override { report(Bool_GaiZi); }
};

// 分光盒子: the chamber's lid. After each move it is out of reach until the steps want it again.
class FenGuangHeZi : public Component {
 public:
  explicit FenGuangHeZi(hezi& chamber) : FaparentObject(chamber) {}

  void onMouseDown() override { startRoutine(turnOver()); }

 private:
  Routine turnOver();

  hezi& FaparentObject;
};

}  // namespace waterlab::spectro
