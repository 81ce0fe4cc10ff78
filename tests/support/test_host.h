/*
 * Takes the place of the platform under an application: requests are kept in public fields for a
 * test to inspect, and no page is opened or window resized.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/host.h"

namespace waterlab::testing {

// Records what is asked of it. Its data folder is a fresh temporary one.
class TestHost : public Host {
 public:
  explicit TestHost(std::uint32_t seed = 1);
  ~TestHost() override;
  // A copy would remove the same folder a second time.
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  // A test may point this elsewhere; the destructor removes temporary_, not this.
  std::string folder;
  std::vector<std::string> failedLookups, errors, warnings, openedPages;
  Vec2 requestedWindow{0};
  // Empty until a window is first requested.
  std::optional<bool> requestedFullScreen;
  const Picture* cursor = nullptr;

  void log(Severity severity, std::string_view text) override;
  std::uint32_t randomSeed() override { return seed_; }
  void setCursor(const Picture* picture) override { cursor = picture; }
  std::string dataFolder() override { return folder; }
  void openWebPage(const std::string& address) override { openedPages.push_back(address); }
  void requestWindow(int width, int height, bool fullScreen) override {
    requestedWindow = {width, height};
    requestedFullScreen = fullScreen;
  }

 private:
  std::uint32_t seed_;
  std::string temporary_;
};

}  // namespace waterlab::testing
