#pragma once

#include "engine/application.h"

namespace waterlab::scenes {

inline constexpr std::string_view kFirstScene = "Cover";

// Every scene, by the name under which it is loaded.
SceneCatalogue catalogue();
std::vector<std::string> names();

}  // namespace waterlab::scenes
