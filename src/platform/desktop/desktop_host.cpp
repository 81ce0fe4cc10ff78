/*
 * Provides the engine's host services through SDL: the window and its OpenGL context, the log, the
 * cursor and text input. The constructor must set the context's attributes before it makes the
 * window, and the window before the context. It throws if one of these cannot be had. The engine's
 * y points up and SDL's down, so rectangles are flipped on their way to SDL.
 */
#include "desktop_host.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <utility>

#include "engine/graphics/picture.h"

namespace waterlab::desktop {
namespace {

namespace fs = std::filesystem;

// A relative XDG_DATA_HOME is ignored, as the XDG specification asks. Without HOME the folder lies
// under the working directory.
fs::path xdgDataHome() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return dataHome;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share";
}

// Call it straight after the SDL function that failed, as a later SDL call may replace the
// message.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

DesktopHost::DesktopHost(bool verbose) : verbose_(verbose), dataFolder_(xdgDataHome() / "waterlab") {
  std::error_code error;
  fs::create_directories(dataFolder_, error);
  // Without the folder the laboratory still opens. The class is named because a constructor's
  // virtual calls do not reach a derived class.
  if (error) DesktopHost::log(Severity::Error, "cannot create " + dataFolder_ + ": " + error.message());

  // Otherwise SDL would also report a touch as mouse events, and one tap would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
  // SDL may settle for its offscreen driver when it finds no display; that is accepted only where
  // SDL_VIDEODRIVER is set.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !std::getenv("SDL_VIDEODRIVER"))
    throw std::runtime_error("cannot open the display");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  window_ = SDL_CreateWindow("水质分析虚拟实验室", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 800,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // If there is no window the context stays null, so the next check catches both failures.
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) fail("OpenGL ES 3.0 is not available");
  SDL_SetWindowMinimumSize(window_, 640, 360);
  SDL_GL_SetSwapInterval(1);
  // SDL can start with text input on; here it waits for `beginTyping`.
  SDL_StopTextInput();
}

DesktopHost::~DesktopHost() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

Vec2 DesktopHost::logicalSize() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

void DesktopHost::log(Severity severity, std::string_view text) {
  if (verbose_ || severity != Severity::Debug) std::cerr << "waterlab: " << text << '\n';
}

std::uint32_t DesktopHost::randomSeed() { return std::random_device()(); }

void DesktopHost::openWebPage(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0)
    log(Severity::Error, "cannot open " + address + ": " + SDL_GetError());
}

void DesktopHost::requestWindow(int width, int height, bool fullScreen) {
  SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Starts as the requested size, so nothing is clamped if the query fails and leaves it as it is.
  SDL_Rect desk{0, 0, width, height};
  SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &desk);
  SDL_SetWindowSize(window_, std::min(width, desk.w), std::min(height, desk.h));
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void DesktopHost::setCursor(const Picture* picture) {
  SDL_Cursor* next = nullptr;
  if (picture) {
    // The surface refers to these pixels without copying them, so they must outlive it.
    std::vector<std::uint8_t> pixels = picture->rgba;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture->width, picture->height,
                                                              32, 4 * picture->width, SDL_PIXELFORMAT_RGBA32);
    next = SDL_CreateColorCursor(surface, 0, 0);
    SDL_FreeSurface(surface);
  }
  SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
  // The old cursor is freed after the new one is set, so the one in use is not pulled away.
  SDL_FreeCursor(std::exchange(cursor_, next));
}

void DesktopHost::beginTyping(Rect screenRect) {
  // SDL wants the top edge, measured downwards: in a window 800 high, a top at y 300 becomes 500.
  SDL_Rect field{int(screenRect.min.x), int(logicalSize().y - screenRect.max().y), int(screenRect.size.x),
                 int(screenRect.size.y)};
  SDL_SetTextInputRect(&field);
  SDL_StartTextInput();
}

}  // namespace waterlab::desktop
