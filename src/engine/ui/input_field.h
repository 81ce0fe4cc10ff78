#pragma once

#include "engine/input/input_event.h"
#include "engine/input/pointer_router.h"
#include "engine/ui/text.h"

namespace waterlab {

// One line of editable text. Add it after the element's Image.
class InputField : public Graphic, public PointerHandler {
 public:
  static constexpr std::size_t kMaxLength = 40;

  InputField(const TextStyle& style, Color accent) : style_(style), accent_(accent) {}

  std::string text() const;
  void setText(std::string_view text);

  // Takes a key or typed text. Tab passes the keyboard on to the next field that is shown.
  void type(const InputEvent& event);

  void onPointerDown() override;
  void paint(UiPainter& painter, Rect rect) const override;

 private:
  struct Window {
    std::u32string_view characters;  // Those that fit, the caret among them.
    std::size_t first;
    float left;
  };

  Window visiblePart(Rect rect) const;
  void insert(std::string_view text);
  void focusNeighbour(int direction);

  TextStyle style_;
  Color accent_;
  std::u32string characters_;
  std::size_t caret_ = 0;
};

}  // namespace waterlab
