/*
 * Reads commands line by line and turns each into an act of the simulated student, a picture or a
 * stretch of the walkthrough. The first word picks an entry from a table, whose function takes its
 * numbers or text from the rest of the line.
 */
#include "rehearse/console.h"

#include <sstream>

#include "support/offscreen.h"

namespace waterlab::testing {
namespace {

class Arguments {
 public:
  // A blank line leaves the command empty, and the table has an entry for that which does nothing.
  explicit Arguments(const std::string& line) : line_(line), stream_(line) { stream_ >> command; }

  std::string command;

  float number() {
    float value = 0;
    if (!(stream_ >> value)) throw std::runtime_error("a number is missing in: " + line_);
    return value;
  }
  // The braces fix the order, x before y, which parentheses would not promise.
  Vec2 point() { return Vec2{number(), number()}; }
  std::string rest() {
    std::string text;
    std::getline(stream_ >> std::ws, text);
    return text;
  }

 private:
  std::string line_;
  std::istringstream stream_;
};

}  // namespace

void runConsole(Rehearsal& rehearsal, std::istream& commands) {
  Student& student = rehearsal.student;
  // Made at the first shot and used again for later ones.
  std::optional<Offscreen> offscreen;
  const std::map<std::string, std::function<void(Arguments&)>> actions{
      {"", [](Arguments&) {}},
      {"click", [&](Arguments& a) { student.click(a.rest()); }},
      {"press", [&](Arguments& a) { student.press(a.point()); }},
      {"move", [&](Arguments& a) { student.moveTo(a.point()); }},
      {"release", [&](Arguments&) { student.release(); }},
      {"right", [&](Arguments& a) { student.rightClickAt(a.point()); }},
      {"wheel", [&](Arguments& a) { student.zoom(a.number()); }},
      {"type", [&](Arguments& a) { student.type(a.rest()); }},
      {"wait", [&](Arguments& a) { student.wait(a.number()); }},
      {"shot",
       [&](Arguments& a) {
         (offscreen ? *offscreen : offscreen.emplace()).photograph(rehearsal.app).save(a.rest());
       }},
      {"play",
       [&](Arguments& a) {
         // With 3 hints so far, "play 2" stops at 5 hints or at the end of the scene; a negative
         // number counts as 0.
         const std::size_t goal = rehearsal.hints.size() + std::size_t(std::max(0.f, a.number()));
         rehearsal.playUntil([&] { return rehearsal.hints.size() >= goal || rehearsal.finished(); });
       }},
  };
  for (std::string line; std::getline(commands, line);) {
    Arguments arguments(line);
    const auto action = actions.find(arguments.command);
    if (action == actions.end()) throw std::runtime_error("unknown command: " + line);
    action->second(arguments);
  }
}

}  // namespace waterlab::testing
