#pragma once

#include "engine/ui/text.h"

namespace waterlab::shell {

// Takes its Image round the colour wheel in 1,530 frames, and writes the colour into its first child's Text.
class ImageChangeColor : public Component {
 protected:
  void start() override;
  void update() override;

 private:
  int a = 255, b = 0, c = 0;  // Red, green, blue.
  Ref<Text> Color;
};

}  // namespace waterlab::shell
