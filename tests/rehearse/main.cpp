/*
 * Plays one scene and reports by way of hints on standard output, troubles on standard error and
 * the exit code. Random events act if --fuzz is given, else commands if --console is, else the
 * walkthrough; the latter two can have stray presses and pictures added. Hints, pictures and
 * strays hook into the rehearsal, so they are set up before it plays.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "rehearse/console.h"
#include "rehearse/photographer.h"
#include "support/mischief.h"

namespace waterlab::testing {
namespace {

struct Options {
  std::string scene, shots;
  Setup setup;
  int strays = 0, fuzzEvents = 0;
  bool console = false;
};

// Plays the whole scene in a rehearsal of its own, with the same setup but no strays, to learn its
// length in frames for addStrays.
std::int64_t lengthOfCorrectRun(const Options& options) {
  Rehearsal rehearsal(options.scene, options.setup);
  rehearsal.playToEnd();
  return rehearsal.app.scene().frame();
}

// A line feed inside a hint would pass for two hints.
void printHint(std::string hint) {
  std::replace(hint.begin(), hint.end(), '\n', ' ');
  // Flushed each time, so that a program driving the console through a pipe sees the hint before
  // it answers.
  std::cout << hint << std::endl;
}

bool rehearse(const Options& options) {
  Rehearsal rehearsal(options.scene, options.setup);
  if (options.fuzzEvents > 0) return fuzz(rehearsal, options.fuzzEvents, options.setup.seed), true;

  // These appeared while the rehearsal was being built, before onHint was set.
  for (const std::string& hint : rehearsal.hints) printHint(hint);
  rehearsal.onHint = [&] { printHint(rehearsal.hint()); };
  std::optional<Photographer> photographer;
  if (!options.shots.empty()) photographer.emplace(rehearsal, options.shots);
  std::vector<std::string> strays;
  if (options.strays > 0)
    addStrays(rehearsal, options.strays, lengthOfCorrectRun(options), options.setup.seed,
              [&](const std::string& stray) { strays.push_back(stray); });

  bool succeeded = true;
  try {
    options.console ? runConsole(rehearsal, std::cin) : rehearsal.playToEnd();
  } catch (const Stuck& stuck) {
    // Strays are listed only when the run got stuck, where they help to explain it.
    for (const std::string& stray : strays) std::cerr << stray << '\n';
    std::cerr << "stuck: " << stuck.what() << '\n';
    succeeded = false;
  }
  // Taken after a stuck run too, once motions have had some time to settle.
  if (photographer) {
    rehearsal.student.wait(1.5f);
    photographer->shoot("end");
  }
  // With strays the run is judged only by not getting stuck; failed lookups neither count nor get
  // printed.
  if (options.strays > 0 && succeeded) return true;
  for (const std::string& lookup : rehearsal.surprises()) std::cerr << "failed lookup: " << lookup << '\n';
  return succeeded && rehearsal.surprises().empty();
}

}  // namespace
}  // namespace waterlab::testing

int main(int argc, char** argv) try {
  using namespace waterlab;
  testing::Options options;
  std::vector<int> size{1440, 900};
  bool touch = false;
  CLI::App parser("Plays a scene as a simulated student, and prints its hints");
  parser.add_option("scene", options.scene)->required()->check(CLI::IsMember(scenes::names()));
  parser.add_flag("--touch", touch, "With fingers instead of the mouse");
  parser.add_option("--size", size, "Of the screen, as WxH")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(100, 8000));
  parser.add_option("--seed", options.setup.seed, "Of all that is random");
  parser.add_option("--shots", options.shots, "A folder for pictures of each hint and motion");
  parser.add_option("--strays", options.strays, "Extra presses on the bench")->check(CLI::NonNegativeNumber);
  parser.add_option("--fuzz", options.fuzzEvents, "Random events instead of the walkthrough")
      ->check(CLI::PositiveNumber);
  parser.add_flag("--console", options.console, "Commands from standard input instead of the walkthrough");
  CLI11_PARSE(parser, argc, argv);
  options.setup.device = touch ? testing::Device::Touch : testing::Device::Mouse;
  // "--size 915x412" arrives here as 915 and 412.
  options.setup.screen = {size[0], size[1]};
  return testing::rehearse(options) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "rehearse: " << error.what() << '\n';
  return 1;
}
