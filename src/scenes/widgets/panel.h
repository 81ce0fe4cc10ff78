#pragma once

#include <vector>

#include "scenes/widgets/theme.h"

namespace waterlab::scenes {

struct Table {
  std::string name;
  std::vector<float> columns;  // Shares of the width.
  // The first row is the head. A cell "#Name" is an input field of that name.
  std::vector<std::vector<std::string>> rows;
  bool hasHead = true;
  float rowHeight = 42;
};

// A card with a title and a button "Close", which starts hidden. It is filled from top to bottom and grows as
// it is; to fit every screen it must stay within kTallest.
class Panel {
 public:
  enum class Position {
    Centre,  // For reading.
    Left,    // For forms: it leaves the middle of the screen free for the instrument.
  };
  static constexpr float kTallest = 550;

  Panel(Node& canvas, std::string name, std::string_view title, Position position = Position::Centre);

  Panel& heading(std::string_view text);
  Panel& paragraph(std::string_view text);
  Panel& note(std::string_view text);     // Small print.
  Panel& formula(std::string_view text);  // Equations, centred on a tinted ground.
  Panel& table(const Table& table);
  Node& space(std::string name, float height);  // Room for anything else.

  Node& node() const { return node_; }

 private:
  Panel& text(std::string_view text, const TextStyle& style, float gapAbove);
  Placement next(float height, float gapAbove);

  Node& node_;
  float width_;
  float bottom_;
};

}  // namespace waterlab::scenes
