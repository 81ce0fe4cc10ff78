#pragma once

#include "scenes/catalogue.h"
#include "support/test_host.h"
#include "support/walkthrough.h"

namespace waterlab::testing {

struct Setup {
  Device device = Device::Mouse;
  Vec2 screen{1440, 900};
  std::uint32_t seed = 1;
};

// A laboratory with a student in it.
class Rehearsal {
 public:
  // One of the real scenes.
  explicit Rehearsal(const std::string& scene, const Setup& setup = {});
  // A fixture, beside the real scenes and named "Fixture".
  explicit Rehearsal(const Scene::Builder& fixture, const Setup& setup = {});

  TestHost host;
  Application app;
  Student student;

  // Every text that the hint label has shown, and a hook for each new one.
  std::vector<std::string> hints;
  std::function<void()> onHint, afterFrame;

  Node& find(std::string_view path) { return app.scene().find(path); }
  bool shown(std::string_view path);
  std::string hint() const { return hints.empty() ? "" : hints.back(); }

  // For a student who has come to `scene` from another: takes up its walkthrough.
  void follow(const std::string& scene);

  // These follow the walkthrough, and throw Stuck when that leads nowhere.
  void playUntil(const std::function<bool()>& reached);
  void playTo(std::string_view hint);
  void playToEnd();
  bool finished();

  // The failed lookups that the walkthrough does not expect.
  std::vector<std::string> surprises() const;

 private:
  Rehearsal(const std::string& scene, SceneCatalogue catalogue, const Setup& setup);
  void readHint();

  std::optional<Walkthrough> walkthrough_;
};

}  // namespace waterlab::testing
