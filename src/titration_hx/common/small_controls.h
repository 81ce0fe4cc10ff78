#pragma once

#include "engine/application.h"
#include "titration_hx/common/titration_component.h"

namespace waterlab::hx {

// 返回: the back button.
class FH : public Component, public PointerHandler {
 public:
  void onPointerDown() override { app().loadScene("HX_Zhu"); }
};

// 按钮, "button": shows and hides the hint box.
class Anniu5 : public TitrationComponent {
 public:
  void AN5() { togglePanel("CZTSBI"); }
};

// 实验数据: opens and closes a data panel named "SYSJ".
class SYSJ_HX2 : public Component {
 public:
  void KG_Void() { setOpen(KG); }    // 开关: toggle.
  void G_Void() { setOpen(false); }  // 关: close.

 private:
  void setOpen(bool open) {
    find("Canvas/SYSJ").setActive(open);
    KG = !open;
  }

  bool KG = true;  // The next toggle opens the panel.
};

}  // namespace waterlab::hx
