/*
 * Edits one line of text held as code points, so the caret is an index of whole characters, from 0
 * to the length. Typed text and `setText` pass through the same filter in `insert`. Clicks and
 * painting share `visiblePart`, so a click lands on the character drawn there. Which field has the
 * keyboard is known to the application's pointer, not to the field.
 */
#include "engine/ui/input_field.h"

#include "engine/application.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/ui_painter.h"

namespace waterlab {

std::string InputField::text() const { return encodeUtf8(characters_); }

void InputField::setText(std::string_view text) {
  characters_.clear();
  caret_ = 0;
  insert(text);
}

void InputField::insert(std::string_view text) {
  for (char32_t character : decodeUtf8(text)) {
    // A Chinese keyboard gives full-width digits and a Chinese full stop where a number is meant.
    if (character >= 0xff01 && character <= 0xff5e) character -= 0xff01 - '!';
    // This full stop is U+3002, outside the full-width range above, so it needs a case of its own.
    if (character == U'。') character = '.';
    const bool printable = character >= ' ' && character != 0x7f;
    // Once the text is full, further characters are dropped and the caret stays where it is.
    if (printable && characters_.size() < kMaxLength) characters_.insert(caret_++, 1, character);
  }
}

void InputField::type(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Text) return insert(event.text);
  switch (event.key) {
    case Key::Backspace:
      if (caret_ > 0) characters_.erase(--caret_, 1);
      break;
    case Key::Delete:
      // With the caret at the end this erases nothing, as `erase` accepts a start equal to the
      // length.
      characters_.erase(caret_, 1);
      break;
    case Key::Left:
      if (caret_ > 0) --caret_;
      break;
    case Key::Right:
      if (caret_ < characters_.size()) ++caret_;
      break;
    case Key::Home:
      caret_ = 0;
      break;
    case Key::End:
      caret_ = characters_.size();
      break;
    case Key::Tab:
      focusNeighbour(input().shiftHeld() ? -1 : 1);
      break;
    case Key::Return:
    case Key::Escape:
      app().pointer().focus(nullptr);
      break;
    default:
      break;
  }
}

void InputField::focusNeighbour(int direction) {
  const std::vector<InputField*> fields = scene().all<InputField>();
  const auto count = std::ssize(fields);
  const auto own = std::find(fields.begin(), fields.end(), this) - fields.begin();
  // Adding `count` keeps the dividend from going negative: back from field 0 of 3 is (0 - 1 + 3) %
  // 3 = 2. A lone field leads to itself.
  InputField* next = fields[(own + direction + count) % count];
  next->caret_ = next->characters_.size();
  app().pointer().focus(next);
}

InputField::Window InputField::visiblePart(Rect rect) const {
  constexpr float kPadding = 6;
  // Widths are in ems: a rectangle 212 wide at size 20 has room for (212 - 12) / 20 = 10.
  const float room = (rect.size.x - 2 * kPadding) / style_.size;
  const std::u32string_view all = characters_;
  // Drops characters from the front until the text before the caret fits, then adds those after it
  // while there is room. The caret thus stays in view.
  std::size_t first = 0, end = caret_;
  while (first < end && textWidth(all.substr(first, end - first)) > room) ++first;
  while (end < all.size() && textWidth(all.substr(first, end + 1 - first)) <= room) ++end;
  const std::u32string_view shown = all.substr(first, end - first);
  return {shown, first, rect.min.x + kPadding + (room - textWidth(shown)) * style_.size * style_.align.x};
}

void InputField::onPointerDown() {
  const Window window = visiblePart(node().get<UiRect>().localRect());
  float distance = (node().toLocal({input().pointer(), 0}).x - window.left) / style_.size;
  caret_ = window.first;
  for (char32_t character : window.characters) {
    // A click on the left half of a character puts the caret before it, on the right half after
    // it.
    if (distance < font::advance(character) / 2) break;
    distance -= font::advance(character);
    ++caret_;
  }
}

void InputField::paint(UiPainter& painter, Rect rect) const {
  const Window window = visiblePart(rect);
  const float middle = rect.centre().y, size = style_.size;
  painter.text(window.characters, {window.left, middle - font::kBaseline * size}, size, style_.color);
  if (app().pointer().focused() != this) return;
  painter.box(rect, accent_, 5, 2);
  const float caretX = window.left + textWidth(window.characters.substr(0, caret_ - window.first)) * size;
  const bool blinkedOff = scene().frame() % kFramesPerSecond >= kFramesPerSecond * 2 / 3;
  if (!blinkedOff) painter.box({{caretX - 1, middle - 0.6f * size}, {2, 1.2f * size}}, accent_);
}

}  // namespace waterlab
