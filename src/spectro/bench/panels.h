#pragma once

#include "engine/input/pointer_router.h"
#include "engine/ui/image.h"
#include "spectro/bench/bench.h"

namespace waterlab::spectro {

// 点: a point of the standard curve. The first press sets it for good.
class UiDian : public Component, public PointerHandler {
 public:
  BoxStyle Ui_Sprite;         // How it looks once set.
  std::vector<Ref<Node>> UI;  // Shown while the pointer is over it.
  bool Dian = false;          // Set.

  void onPointerDown() override;
  void onPointerEnter() override { showLabels(true); }
  void onPointerExit() override { showLabels(false); }

 protected:
  void start() override { showLabels(false); }

 private:
  void showLabels(bool shown);
};

// The four panels, and the end of the experiment: six curve points end it, at whatever step it stands.
class UI : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;

  // 实验数据, 提示, 内容, 原理: the data, hint, content and principle panels.
  Ref<Node> ShiYanShuJu, ShiYanTiShi, ShiYanNeiRong, ShiYanYuanLi;
  std::array<Ref<UiDian>, 6> Dian;  // 点: the curve points.
  Ref<Node> Xian;                   // 线: the line through them.

  void ButtonShiYanShuJu() { flip(*ShiYanShuJu); }
  void ButtonShiYanTiShi() { flip(*ShiYanTiShi); }
  void ButtonShiYanNeiRong() { flip(*ShiYanNeiRong); }
  void ButtonShiYanYuanLi() { flip(*ShiYanYuanLi); }

 protected:
  void update() override;

 private:
  static void flip(Node& panel) { panel.setActive(!panel.active()); }
};

// 数值, "values": on a tube. While pipetting, the pointer over it shows what it has received, in mL.
class UiShuZhi : public BenchComponent {
 public:
  struct Tooltip {
    Ref<Node> panel;
    Ref<Text> MingCheng;               // 名称: the title.
    std::array<Ref<Text>, 3> amounts;  // By Solution.
  };

  UiShuZhi(Bench& bench, Tooltip tooltip, std::string title)
      : BenchComponent(bench), tooltip_(std::move(tooltip)), title_(std::move(title)) {}

  void onMouseOver() override;
  void onMouseExit() override;

 private:
  Tooltip tooltip_;
  std::string title_;
};

// The scene's menu, which slides along x between two markers.
class UIMain : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;

  Ref<Node> CaiDan;  // 菜单: the menu.
  Ref<Node> innerEnd, outerEnd;

  void jiantou() { out_ = !out_; }  // 箭头, "arrow": slides the menu the other way.
  void CC();                        // 重置: reset.
  void FH();                        // 返回: back.
  void TC();                        // 退出: quit.

 protected:
  void start() override;
  void update() override;

 private:
  bool out_ = false;
};

}  // namespace waterlab::spectro
