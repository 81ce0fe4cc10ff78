#pragma once

#include "engine/application.h"

namespace waterlab::shell {

class LinkButton : public Component, public PointerHandler {
 public:
  std::string address;

 protected:
  void open() { app().openWebPage(address); }
};

// 链接, "link": opens the home page on a press.
class LJ : public LinkButton {
 public:
  void onPointerDown() override { open(); }
};

// Opens the platform's page, in the same way.
using LO = LJ;

// 链接: opens the user agreement when the press is released.
class lianjie : public LinkButton {
 public:
  void onPointerUp() override { open(); }
};

}  // namespace waterlab::shell
