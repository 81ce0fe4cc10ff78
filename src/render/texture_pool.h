#pragma once

#include <list>
#include <optional>

#include "engine/graphics/graphics.h"
#include "render/gl.h"

namespace waterlab::render {

// What every RenderTexture of this renderer really is: a target of its own, or a part of the output.
struct Surface : RenderTexture {
  std::optional<Target> target;
  GLuint output = 0;
  Size corner{0};

  static const Surface& of(const RenderTexture& texture) { return static_cast<const Surface&>(texture); }
  void bind() const;
};

// Lends targets, and frees those that a whole frame did not ask for.
class TexturePool {
 public:
  Surface& borrow(Size size, int depthBits = 0, int samples = 1);
  void giveBack(const RenderTexture& texture);
  void endFrame();

  std::size_t size() const { return entries_.size(); }
  std::size_t onLoan() const;

 private:
  struct Entry {
    Surface surface;
    int samples = 1;
    bool lent = false;
    bool used = false;
  };
  std::list<Entry> entries_;
};

}  // namespace waterlab::render
