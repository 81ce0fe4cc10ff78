#pragma once

#include "engine/ui/canvas.h"

namespace waterlab {

struct BoxStyle {
  Color color{1};
  float cornerRadius = 0;
  Color border{0};
  float borderWidth = 1;
};

// A rounded box. It takes the pointer, even when it is transparent.
class Image : public Graphic, public BoxStyle {
 public:
  explicit Image(const BoxStyle& style) : BoxStyle(style) { takesPointer = true; }

  float shade = 0;  // How much darker it is drawn; a Button's feedback.

  void paint(UiPainter& painter, Rect rect) const override;
};

}  // namespace waterlab
