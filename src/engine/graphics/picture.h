#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace waterlab {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // From the top row down, with straight alpha.
};

using PicturePtr = std::shared_ptr<const Picture>;

// The application's pictures by path; a process-wide value that scenes add to.
struct PictureResources {
  std::map<std::string, PicturePtr> pictures;

  PicturePtr load(const std::string& path) const {
    return pictures.contains(path) ? pictures.at(path) : nullptr;
  }
};

// Draws a picture over the cameras and under the canvas.
class OverlayPicture : public Component {
 public:
  PicturePtr picture;
  Rect screenRect;
};

}  // namespace waterlab
