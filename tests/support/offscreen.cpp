/*
 * Draws an application with the real renderer into a render target in memory and can read the
 * result back as a Photo. Taking a photograph relies on draw, which sizes the target, binds it and
 * leaves it bound for the read. A missing context, an OpenGL error and a failed write all end in a
 * std::runtime_error.
 */
#include "support/offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace waterlab::testing {
namespace {

// One context serves the whole process.
void makeContextCurrent() {
  if (eglGetCurrentContext() != EGL_NO_CONTEXT) return;
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (!eglInitialize(display, nullptr, nullptr) ||
      !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE,
                      eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version)) ||
      eglGetCurrentContext() == EGL_NO_CONTEXT)
    throw std::runtime_error("no OpenGL ES 3.0 without a window");
}

}  // namespace

Vec3 Photo::at(Vec2 pixel) const {
  // Fractions are cut off: in a photo 10 wide, pixel (3.7, 2.2) gives 4 * (2 * 10 + 3) = 92.
  // pixel.x must stay below size.x, or the index falls into the next row.
  const std::size_t i = 4 * (std::size_t(pixel.y) * size.x + std::size_t(pixel.x));
  return Vec3{rgba.at(i), rgba.at(i + 1), rgba.at(i + 2)} / 255.f;
}

void Photo::save(const std::string& pngFile) const {
  // The rows are stored bottom first and a PNG begins at the top, so they are flipped.
  stbi_flip_vertically_on_write(1);
  stbi_write_force_png_filter = 1;  // Trying all five takes longer than the drawing.
  if (!stbi_write_png(pngFile.c_str(), size.x, size.y, 4, rgba.data(), 4 * size.x))
    throw std::runtime_error("cannot write " + pngFile);
}

Offscreen::Offscreen(std::optional<render::Antialiasing> antialiasing) {
  makeContextCurrent();
  renderer_ =
      antialiasing ? std::make_unique<render::Renderer>(*antialiasing) : std::make_unique<render::Renderer>();
}

void Offscreen::draw(Application& app, float density) {
  const render::Size size = app.screenSize() * density;
  // The target is kept until the screen size or the density changes.
  if (!target_ || target_->size() != size) target_ = std::make_unique<render::Target>(size, false);
  target_->bind();
  renderer_->draw(app, size.x, size.y);
  glFinish();
  if (const GLenum error = glGetError()) throw std::runtime_error("OpenGL error " + std::to_string(error));
}

Photo Offscreen::photograph(Application& app, float density) {
  draw(app, density);
  const render::Size size = target_->size();
  Photo photo{size, std::vector<std::uint8_t>(std::size_t(4) * size.x * size.y)};
  // Four bytes a pixel fit OpenGL's default row alignment of 4, so no padding comes between rows.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, photo.rgba.data());
  return photo;
}

}  // namespace waterlab::testing
