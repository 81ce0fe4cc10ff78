/*
 * Paints a rounded fill, darkened towards black by `shade`, then its border on top.
 */
#include "engine/ui/image.h"

#include "engine/ui/ui_painter.h"

namespace waterlab {

void Image::paint(UiPainter& painter, Rect rect) const {
  painter.box(rect, {Vec3(color) * (1 - shade), std::max(color.a, shade)}, cornerRadius);
  painter.box(rect, border, cornerRadius, borderWidth);
}

}  // namespace waterlab
