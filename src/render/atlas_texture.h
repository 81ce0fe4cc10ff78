/*
 * Keeps a texture in step with a glyph atlas: `bind` makes it on first use and uploads the whole
 * atlas when its revision differs from the one last copied.
 */
#pragma once

#include <optional>

#include "engine/text/glyph_atlas.h"
#include "render/gl.h"

namespace waterlab::render {

// The device's copy of a GlyphAtlas.
class AtlasTexture {
 public:
  explicit AtlasTexture(int levels) : levels_(levels) {}

  // Brings the copy up to date first.
  void bind(const GlyphAtlas& atlas, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture_) texture_.emplace(Size{atlas.size()}, GL_R8, levels_);
    // Comes before the early return, since drawing needs the binding even when nothing changed.
    texture_->bind(unit);
    if (revision_ == atlas.revision()) return;
    revision_ = atlas.revision();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas.size(), atlas.size(), GL_RED, GL_UNSIGNED_BYTE,
                    atlas.pixels().data());
    if (levels_ > 1) glGenerateMipmap(GL_TEXTURE_2D);
  }

 private:
  int levels_;
  int revision_ = -1;
  std::optional<Texture> texture_;
};

}  // namespace waterlab::render
