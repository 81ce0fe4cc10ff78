/*
 * Reads the settings once, at start, with default, 0 and 0 as the fallbacks for missing ones.
 */
#pragma once

#include <sstream>

#include "engine/application.h"

namespace waterlab::shell {

// 静态, "static": reads three stored settings as text.
class JingTai : public Component {
 public:
  std::string testStr, testInt, testFloat;

 protected:
  void start() override {
    const Settings& settings = app().settings();
    testStr = settings.get<std::string>("testStr", "default");
    testInt = std::to_string(settings.get("testInt", 0));
    // A stream writes 0.5 as 0.5, where std::to_string would give 0.500000.
    std::ostringstream decimal;
    decimal << settings.get("testFloat", 0.f);
    testFloat = decimal.str();
  }
};

}  // namespace waterlab::shell
