#pragma once

#include "engine/input/pointer_router.h"
#include "engine/ui/text.h"

namespace waterlab::shell {

// 关, "close": a press hides the element's parent.
class G : public Component, public PointerHandler {
 public:
  void onPointerDown() override { node().parent()->hide(); }
};

// A press hides `a`.
class G2 : public Component, public PointerHandler {
 public:
  Ref<Node> a;

  void onPointerDown() override { a->hide(); }
};

// 关闭, "close": for a button that hides the panel "ZY".
class GB_ZY : public Component {
 public:
  void GGG() { hide("Canvas/ZY"); }
};

// Releasing a press writes `str_` into `text_`.
class Text_Open : public Component, public PointerHandler {
 public:
  Ref<Text> text_;
  std::string str_;

  void onPointerUp() override { text_->text = str_; }
};

// 二, "two": says so in the log.
class er : public Component {
 protected:
  void start() override { log("2"); }
};

}  // namespace waterlab::shell
