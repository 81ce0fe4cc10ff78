#pragma once

#include <SDL.h>

#include "engine/host.h"

namespace waterlab::desktop {

// A resizable SDL window with an OpenGL ES 3.0 context, and the user's data folder.
class DesktopHost : public Host {
 public:
  // Throws std::runtime_error when there is no display or no usable OpenGL.
  explicit DesktopHost(bool verbose);
  ~DesktopHost() override;
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  SDL_Window* window() const { return window_; }
  Vec2 logicalSize() const;

  void log(Severity severity, std::string_view text) override;
  std::uint32_t randomSeed() override;
  std::string dataFolder() override { return dataFolder_; }
  void openWebPage(const std::string& address) override;
  void requestWindow(int width, int height, bool fullScreen) override;
  void setCursor(const Picture* picture) override;
  void beginTyping(Rect screenRect) override;
  void endTyping() override { SDL_StopTextInput(); }

 private:
  bool verbose_;
  std::string dataFolder_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  SDL_Cursor* cursor_ = nullptr;
};

}  // namespace waterlab::desktop
