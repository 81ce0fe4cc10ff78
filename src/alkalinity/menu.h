#pragma once

#include <array>

#include "alkalinity/bench_component.h"
#include "engine/ui/input_field.h"

namespace waterlab::alkalinity {

// The sliding menu and its panels, on "Canvas". The public methods are for buttons.
class Button_XJ : public BenchComponent {
 public:
  bool CaiDan = false;  // 菜单: the menu is open.

  void jiantou();                  // 箭头, "arrow": sends the menu out or back.
  void SYNR() { toggle("SYNR"); }  // 实验内容: the content panel.
  void SYYL() { toggle("SYYL"); }  // 实验原理: the principle panel.
  void SYSJ();                     // 实验数据: the data panel.
  void SYNR2() { hide("Canvas/SYNR"); }
  void SYYL2() { hide("Canvas/SYYL"); }
  void SYSJ2() { hideIn("Canvas", {"SYSJ", "AT"}); }
  void HongCha() { showOperationPanel(true); }    // 红叉, "red cross": it takes the hint's place,
  void HongCha2() { showOperationPanel(false); }  // and gives it back.
  void CC() { app().loadScene("asd"); }           // 重测, "once more".
  void FH() { app().loadScene("asd2_2"); }        // 返回, "back".
  void TC();                                      // 退出, "quit".

 protected:
  void update() override;

 private:
  bool toggle(const std::string& panel);  // True if it is open now.
  void showOperationPanel(bool shown);

  int yier = 0;  // The way that the menu was last sent: 1 out, -1 back.
};

// 重置, "reset": keeps the nine entries of the data panel over a reload. On "Canvas".
class CongZhi : public BenchComponent {
 public:
  static constexpr std::array<const char*, 9> kKeys{"v11", "v12", "v13", "v21", "v22",
                                                    "v23", "vt1", "vt2", "vt3"};

  std::array<Ref<InputField>, 9> SYSJ;  // In the order of the keys.

  void CongZhiYX222();  // Parallel determination.
  void CZCZ();          // Discards the entries and starts again.
  void CongZhiYX();     // Writes them to the stored settings and starts again.

 protected:
  void start() override;
};

// 总, "general": gives a menu button its pressed look and takes it away.
class button_Zong : public BenchComponent {
 public:
  std::array<Color, 6> TH_TP{};  // 替换图片: the plain look, then the pressed looks of buttons 1 to 5.

  void button(std::size_t number);
  void wear(std::size_t look);
};

// 重置退出: deletes the stored settings and starts again.
class TCTCTCTCT : public Component {
 public:
  void CZTC();
};

// 标签, "label": hides the hover label in every frame.
class BQBQ : public Component {
 protected:
  void update() override { hide("Canvas/BQ"); }
};

// 碰撞, "bump": slides its element off the left of the screen.
class PengZhuangHaHa : public BenchComponent {
 protected:
  void update() override;
};

// Puts the menu away at the start. F and G show and hide a view of the whole bench.
class cecececececece : public Component {
 protected:
  void start() override;
  void update() override;
};

}  // namespace waterlab::alkalinity
