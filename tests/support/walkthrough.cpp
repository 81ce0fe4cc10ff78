/*
 * Keeps a table of functions that make walkthroughs, filled by WalkthroughOf objects and read by
 * scene name.
 */
#include "support/walkthrough.h"

namespace waterlab::testing {
namespace {

std::map<std::string, std::function<Walkthrough()>>& registry() {
  // Built on first use, so WalkthroughOf objects in other source files can register during static
  // initialization in whatever order.
  static std::map<std::string, std::function<Walkthrough()>> walkthroughs;
  return walkthroughs;
}

}  // namespace

std::function<void(Student&, const std::string&)> byHint(std::map<std::string_view, Action> actions) {
  // The keys are views, so their text must outlive the returned function, as string literals do.
  return [actions = std::move(actions)](Student& student, const std::string& hint) {
    const auto action = actions.find(hint);
    if (action == actions.end()) throw Stuck("the walkthrough does not know this hint");
    action->second(student);
  };
}

WalkthroughOf::WalkthroughOf(const std::string& scene, std::function<Walkthrough()> make) {
  registry()[scene] = std::move(make);
}

std::optional<Walkthrough> walkthroughOf(const std::string& scene) {
  const auto entry = registry().find(scene);
  return entry == registry().end() ? std::nullopt : std::optional(entry->second());
}

std::vector<std::string> scenesWithWalkthrough() {
  std::vector<std::string> scenes;
  for (const auto& entry : registry()) scenes.push_back(entry.first);
  return scenes;
}

}  // namespace waterlab::testing
