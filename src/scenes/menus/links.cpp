/*
 * Gathers the cover page's addresses from three build-time macros, in field order.
 */
#include "scenes/menus/links.h"

namespace waterlab::scenes {

Links configuredLinks() { return {WATERLAB_HOME_URL, WATERLAB_PLATFORM_URL, WATERLAB_AGREEMENT_URL}; }

}  // namespace waterlab::scenes
