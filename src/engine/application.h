#pragma once

#include <map>
#include <optional>
#include <random>
#include <typeindex>

#include "engine/core/scene.h"
#include "engine/host.h"
#include "engine/input/input.h"
#include "engine/input/pointer_router.h"
#include "engine/settings.h"

namespace waterlab {

using SceneCatalogue = std::map<std::string, Scene::Builder, std::less<>>;

// The running laboratory. A platform feeds it input and time, and draws its scene.
class Application {
 public:
  Application(Host& host, SceneCatalogue catalogue, Vec2 screenSize);

  Host& host() const { return host_; }
  Scene& scene() { return scene_; }
  Input& input() { return input_; }
  PointerRouter& pointer() { return pointer_; }
  Settings& settings() { return settings_; }

  // In logical pixels, the origin at the bottom left.
  Vec2 screenSize() const { return screenSize_; }
  void resize(Vec2 screenSize);

  // Takes effect at the end of the frame. An unknown name is logged and keeps the present scene.
  void loadScene(std::string_view name);
  void openScene(std::string_view name);  // At once; for the platform, between frames.
  const std::string& sceneName() const { return sceneName_; }

  void quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }

  // Anything but an http or https address is logged and refused.
  void openWebPage(const std::string& address);

  // From `min` up to but not including `end`.
  int randomInt(int min, int end);

  // The one value of type T that outlives scene loads, made on first use.
  template <class T>
  T& processWide() {
    std::shared_ptr<void>& value = processWide_[typeid(T)];
    if (!value) value = std::make_shared<T>();
    return *static_cast<T*>(value.get());
  }

  // One frame of logic.
  void step();

  // Runs the frames that fall due in `elapsed` real seconds and returns their number. After a stall the
  // lost time is dropped, not raced through.
  int advance(double elapsed);

 private:
  void performRequestedLoad();

  Host& host_;
  SceneCatalogue catalogue_;
  Vec2 screenSize_;
  Settings settings_;
  std::mt19937 random_;
  std::map<std::type_index, std::shared_ptr<void>> processWide_;
  Input input_;
  Scene scene_{*this};
  PointerRouter pointer_{*this};
  std::string sceneName_;
  std::optional<std::string> requestedScene_;
  double backlog_ = 0;
  bool quitting_ = false;
};

}  // namespace waterlab
