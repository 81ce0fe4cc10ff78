#pragma once

namespace waterlab {

class Application;

// Draws the application's scene. The logic runs the same with or without one.
class Graphics {
 public:
  virtual ~Graphics() = default;

  // The size is in device pixels, and may be any multiple of the application's screen size.
  virtual void draw(Application& app, int width, int height) = 0;
};

}  // namespace waterlab
