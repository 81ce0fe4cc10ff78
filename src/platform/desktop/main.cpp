/*
 * Reads the options, then runs the loop: SDL's events go to the application's input, the
 * application advances by the time that has passed, and the renderer draws the result. An
 * exception that reaches `main` is printed and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>

#include "desktop_host.h"
#include "render/renderer.h"
#include "scenes/catalogue.h"
#include "sdl_input.h"

namespace waterlab::desktop {
namespace {

void run(const std::string& firstScene, bool verbose) {
  using Clock = std::chrono::steady_clock;
  // The order matters: the renderer needs the host's OpenGL context. Destruction runs backwards,
  // so the context goes last.
  DesktopHost host(verbose);
  render::Renderer renderer;
  Application app(host, scenes::catalogue(), host.logicalSize());
  app.openScene(firstScene);

  for (Clock::time_point last = Clock::now(); !app.quitting();) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) app.quit();
      if (const auto input = translate(event, host.logicalSize())) app.input().push(*input);
    }
    app.resize(host.logicalSize());

    const Clock::time_point now = Clock::now();
    const int frames = app.advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    // This path skips the swap, which may wait for the display, so a short sleep keeps the loop
    // from spinning.
    if (frames == 0 || (SDL_GetWindowFlags(host.window()) & SDL_WINDOW_MINIMIZED)) {
      SDL_Delay(2);
      continue;
    }
    int width = 0, height = 0;
    // On a dense display the drawable has more pixels than the window's logical size.
    SDL_GL_GetDrawableSize(host.window(), &width, &height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    renderer.draw(app, width, height);
    SDL_GL_SwapWindow(host.window());
  }
}

}  // namespace
}  // namespace waterlab::desktop

int main(int argc, char** argv) try {
  std::string scene(waterlab::scenes::kFirstScene);
  bool verbose = false;
  CLI::App options("A virtual laboratory for water-quality analysis");
  options.add_option("--scene", scene, "The scene to open first")
      ->check(CLI::IsMember(waterlab::scenes::names()));
  options.add_flag("--verbose", verbose, "Print the debug log");
  // Returns from `main` by itself after --help or a wrong option.
  CLI11_PARSE(options, argc, argv);
  waterlab::desktop::run(scene, verbose);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "waterlab: " << error.what() << '\n';
  return 1;
}
