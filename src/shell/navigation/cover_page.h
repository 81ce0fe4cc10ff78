#pragma once

#include "engine/application.h"

namespace waterlab::shell {

// The actions of the cover page's buttons.
class OnClie : public Component {
 public:
  Ref<Node> BanQuanShengMing;  // 版权声明: the notice panel.

  void DianJiJinRun() { app().loadScene("HX1"); }  // 点击进入: enter.
  void BanQuan() { BanQuanShengMing->show(); }     // 版权: open the notice.
  void GuanBi() { BanQuanShengMing->hide(); }      // 关闭: close it.
};

// Sets up the window each time its scene is loaded.
class NewBehaviourScript : public Component {
 protected:
  void start() override { app().host().requestWindow(1440, 900, false); }
};

}  // namespace waterlab::shell
