#pragma once

#include <string>

namespace waterlab::scenes {

// The addresses of the cover page's links. A link without one is not shown.
struct Links {
  std::string homePage, platform, agreement;
};

// As set when the program was built.
Links configuredLinks();

}  // namespace waterlab::scenes
