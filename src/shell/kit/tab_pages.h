#pragma once

#include "shell/kit/object_sets.h"

namespace waterlab::shell {

// Button i shows page i and hides the others. Beside a UIManage.
class GameObjectManage : public Component {
 public:
  ObjectSet m_Item;
  std::vector<Ref<Button>> m_buttons;

  void Guazai(int index);  // 挂载, "mount": shows that page.

 protected:
  void start() override;
};

// The block of operating hints that goes with the tab pages.
class UIManage : public Component {
 public:
  std::vector<int> m_index;           // The tabs for which the block looks plain.
  std::vector<std::string> textitem;  // Its text for each tab.
  Ref<Node> caozuo1;                  // 操作, "operation": has the Image of the plain look.
  Ref<Node> caozuo2, caozuo3;         // Shown instead for the other tabs.
  Ref<Node> caozuo4;                  // Has the Text.

  // Takes effect after the pages have been switched, before the frame is drawn.
  void ChangeText(int index);

 protected:
  void lateUpdate() override;

 private:
  std::vector<int> requested_;
};

}  // namespace waterlab::shell
