/*
 * Stacks content downwards in a card. The text methods and space() ask next() for a strip under
 * what is there already, which also lengthens the card, so the order of calls is the order on the
 * screen. A table takes its strip from space() and divides it into cells.
 */
#include "scenes/widgets/panel.h"

#include <numeric>

#include "engine/ui/input_field.h"
#include "scenes/motion/staging.h"

namespace waterlab::scenes {
namespace {

using namespace theme;

constexpr float kTitleHeight = 48;

// Both positions start 10 + 64 + 6 = 80 below the top, which clears the hint bar's lower edge at
// 74.
Placement placementOf(Panel::Position position) {
  constexpr float kTop = kMargin + kBarHeight + 6;
  if (position == Panel::Position::Left) return topLeft(kMargin, kTop, 520, kTitleHeight);
  return {{0.5f, 1}, {0, -kTop}, {840, kTitleHeight}};
}

// `rect` is measured from the table's top left corner, with y downwards. For an input field
// `isHead` has no effect.
void cell(Node& table, const std::string& content, Rect rect, bool isHead) {
  const auto within = [&](float inset) {
    return topLeft(rect.min.x + inset, rect.min.y + inset, rect.size.x - 2 * inset, rect.size.y - 2 * inset);
  };
  if (content.starts_with('#')) {
    box(table, content.substr(1), within(2), {kWhite, 5, rgb(0x7f9aa8)}).add<InputField>(kCentred, kAccent);
  } else {
    Node& ground = box(table, "Cell", within(1), {isHead ? rgb(0xd3e6ed) : rgb(0xeef4f6), 3});
    label(ground, "Text", filling(1), content, kCentred).style.size = 17;
  }
}

}  // namespace

// width_ is read from node_, so node_ must stay declared before it. It comes to 800 in the centre
// and 480 on the left.
Panel::Panel(Node& canvas, std::string name, std::string_view title, Position position)
    : node_(box(canvas, std::move(name), placementOf(position)).hide()),
      width_(node_.get<UiRect>().size().x - 2 * kPadding),
      bottom_(kTitleHeight) {
  onShown(node_, [&panel = node_] { panel.moveToFront(); });
  Node& bar = box(node_, "TitleBar", topLeft(0, 0, width_ + 2 * kPadding, kTitleHeight),
                  {kAccent, kCard.cornerRadius});
  label(bar, "Title", topLeft(kPadding, 0, width_ - 60, kTitleHeight), title,
        {.size = 21, .color = kWhite, .bold = true});
  button(node_, "Close", topRight(0, 0, 76, kTitleHeight), "关闭", Emphasis::Strong)
      .addListener([&panel = node_] { panel.hide(); });
}

// Moves the cursor, so call it just once per element. A first paragraph 50 high, with a gap of 10,
// is put at 58; bottom_ becomes 108 and the card 120 high.
Placement Panel::next(float height, float gapAbove) {
  const Placement placement = topLeft(kPadding, bottom_ + gapAbove, width_, height);
  bottom_ += gapAbove + height;
  node_.get<UiRect>().setSize({width_ + 2 * kPadding, bottom_ + 12});
  return placement;
}

Panel& Panel::text(std::string_view text, const TextStyle& style, float gapAbove) {
  label(node_, "Text", next(Text(text, style).heightAt(width_), gapAbove), text, style);
  return *this;
}

Panel& Panel::heading(std::string_view text) { return this->text(text, kHeading, 8); }

Panel& Panel::paragraph(std::string_view text) {
  return this->text(text, kBody, bottom_ == kTitleHeight ? 10 : 3);
}

Panel& Panel::note(std::string_view text) {
  return this->text(text, {.size = 16, .color = kQuietInk, .align = {0, 1}}, 6);
}

Panel& Panel::formula(std::string_view text) {
  constexpr TextStyle kStyle{.size = 19, .color = kInk, .align = {0.5f, 0.5f}};
  // The height is measured at the full width, and the text fills the ground without an inset, so
  // the lines break as measured. The extra 8 is room above and below.
  label(box(node_, "Formula", next(Text(text, kStyle).heightAt(width_) + 8, 5), {kWash, 6}), "Text",
        filling(), text, kStyle);
  return *this;
}

Node& Panel::space(std::string name, float height) { return area(node_, std::move(name), next(height, 6)); }

Panel& Panel::table(const Table& table) {
  Node& grid = space(table.name, table.rowHeight * float(table.rows.size()));
  // The shares need not add up to 1: {1, 1, 2} on a width of 800 gives columns of 200, 200 and
  // 400.
  const float unit = width_ / std::accumulate(table.columns.begin(), table.columns.end(), 0.f);
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    Vec2 corner{0, table.rowHeight * float(row)};
    for (std::size_t column = 0; column < table.rows[row].size(); ++column) {
      // A row with more cells than there are columns throws here; a shorter one leaves its right
      // end empty.
      const Vec2 size{table.columns.at(column) * unit, table.rowHeight};
      cell(grid, table.rows[row][column], {corner, size}, table.hasHead && row == 0);
      corner.x += size.x;
    }
  }
  return *this;
}

}  // namespace waterlab::scenes
