/*
 * Drives the program frame by frame and owns the current scene, the input and the random numbers.
 * advance() turns elapsed time into whole frames, and step() runs one: input first, then the scene
 * with the pointer's events, then a scene change if one was requested.
 */
#include "engine/application.h"

#include "engine/ui/canvas.h"

namespace waterlab {

Application::Application(Host& host, SceneCatalogue catalogue, Vec2 screenSize)
    : host_(host),
      catalogue_(std::move(catalogue)),
      screenSize_(screenSize),
      settings_(host),
      random_(host.randomSeed()) {}

void Application::resize(Vec2 screenSize) {
  if (screenSize == screenSize_ || screenSize.x < 1 || screenSize.y < 1) return;
  screenSize_ = screenSize;
  for (Canvas* canvas : scene_.all<Canvas>()) canvas->fitScreen();
}

// Only notes the name, and a later request replaces an earlier one. The change waits for the end
// of step(), so code of the running scene can ask for it without being replaced under its feet.
void Application::loadScene(std::string_view name) {
  if (catalogue_.contains(name))
    requestedScene_ = name;
  else
    host_.log(Severity::Error, "there is no scene \"" + std::string(name) + '"');
}

void Application::openScene(std::string_view name) {
  loadScene(name);
  performRequestedLoad();
}

void Application::performRequestedLoad() {
  if (!requestedScene_) return;
  // The request is emptied before the scene is built, so one made meanwhile is kept for the next
  // time.
  sceneName_ = *std::exchange(requestedScene_, std::nullopt);
  pointer_.reset();
  host_.setCursor(nullptr);
  input_.reset();
  scene_.replace(catalogue_.at(sceneName_));
}

void Application::openWebPage(const std::string& address) {
  if (address.starts_with("http://") || address.starts_with("https://"))
    host_.openWebPage(address);
  else
    host_.log(Severity::Error, "not a web address: \"" + address + '"');
}

// Not std::uniform_int_distribution, whose sequence differs between standard libraries.
int Application::randomInt(int min, int end) {
  // The end is excluded: 2 and 5 give 2, 3 or 4. An empty range gives min and draws no number.
  return end > min ? min + int(random_() % std::uint32_t(end - min)) : min;
}

void Application::step() {
  input_.beginFrame([this](Vec2 point) { return pointer_.uiAt(point) != nullptr; }, pointer_.typing());
  scene_.step([this] { pointer_.deliver(); });
  performRequestedLoad();
}

int Application::advance(double elapsed) {
  constexpr double kLongestCatchUp = 0.25;
  // After a long stall at most a quarter of a second is made up; the rest is dropped. A backlog of
  // 1.6 frames runs two and leaves -0.4, which the next call pays back.
  backlog_ = std::min(backlog_ + elapsed, kLongestCatchUp);
  int frames = 0;
  // Rounding to the nearest frame keeps a 60 Hz display at one frame per refresh despite timer jitter.
  for (; backlog_ >= kFrameTime / 2 && !quitting_; backlog_ -= kFrameTime, ++frames) step();
  return frames;
}

}  // namespace waterlab
