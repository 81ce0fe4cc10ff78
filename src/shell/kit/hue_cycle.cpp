#include "shell/kit/hue_cycle.h"

#include "engine/ui/image.h"

namespace waterlab::shell {

void ImageChangeColor::start() {
  if (node().children().empty()) throw LookupError('"' + node().path() + "\" has no child");
  Color = node().children().front()->get<Text>();
}

void ImageChangeColor::update() {
  // Beside a full channel, the next one rises and then the full one sinks.
  const auto advance = [](int& full, int& next, int idle) {
    if (idle != 0 || full == 0) return false;
    next < 255 ? ++next : --full;
    return true;
  };
  advance(a, b, c) || advance(b, c, a) || advance(c, a, b);
  Color->text = '(' + std::to_string(a) + ',' + std::to_string(b) + ',' + std::to_string(c) + ')';
  node().get<Image>().color = {Vec3{a, b, c} / 255.f, 1};
}

}  // namespace waterlab::shell
