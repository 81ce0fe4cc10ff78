/*
 * Ties the name of each scene to the function that builds it. names() reads the same table, so a
 * new entry is listed without further work.
 */
#include "scenes/catalogue.h"

#include "scenes/alkalinity/scene.h"
#include "scenes/hx/hx0/scene.h"
#include "scenes/hx/hx1/scene.h"
#include "scenes/hx/hx33/scene.h"
#include "scenes/menus/menus.h"
#include "scenes/spectro/scene.h"

namespace waterlab::scenes {

SceneCatalogue catalogue() {
  // Names may share a builder, as "JT3" and "asd" do. The cover needs a lambda because its builder
  // also takes the links.
  return {
      {std::string(kFirstScene), [](Scene& scene) { buildCoverPage(scene, configuredLinks()); }},
      {"HX_Zhu", buildMenu},
      {"asd2_2", buildMenu},
      {"4", buildAmmonia},
      {"5", buildNitrite},
      {"6", buildPhosphate},
      {"HX0", buildAlkalinityTitration},
      {"JT3", buildTotalAlkalinity},
      {"asd", buildTotalAlkalinity},
      {"HX1", buildDissolvedOxygen},
      {"HX33", buildPermanganateIndex},
  };
}

std::vector<std::string> names() {
  std::vector<std::string> names;
  // The table is built anew by each call and lives only for this loop, so the names are copied
  // out.
  for (const auto& entry : catalogue()) names.push_back(entry.first);
  return names;
}

}  // namespace waterlab::scenes
