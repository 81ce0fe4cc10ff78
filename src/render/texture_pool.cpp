/*
 * Recycles render targets: a request takes an idle entry whose size, depth bits and sample count
 * match exactly, or else adds one. Borrowers hold references into a std::list, which stay valid as
 * other entries come and go, and are given back by address.
 */
#include "render/texture_pool.h"

#include <utility>

namespace waterlab::render {

void Surface::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer() : output);
  glViewport(corner.x, corner.y, width, height);
}

Surface& TexturePool::borrow(Size size, int depthBits, int samples) {
  size = glm::max(size, 1);
  auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.lent && e.surface.target->size() == size && e.surface.depthBits == depthBits &&
           e.samples == samples;
  });
  if (entry == entries_.end()) {
    entry = entries_.emplace(entries_.end());
    static_cast<RenderTexture&>(entry->surface) = {size.x, size.y, depthBits};
    entry->surface.target.emplace(size, depthBits > 0, samples);
    entry->samples = samples;
  }
  entry->lent = entry->used = true;
  return entry->surface;
}

void TexturePool::giveBack(const RenderTexture& texture) {
  for (Entry& entry : entries_) entry.lent &= &entry.surface != &texture;
}

void TexturePool::endFrame() {
  // std::exchange must come first, because && may skip its right side and the mark has to be
  // cleared each frame. An entry still on loan stays.
  entries_.remove_if([](Entry& entry) { return !std::exchange(entry.used, false) && !entry.lent; });
}

std::size_t TexturePool::onLoan() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.lent; });
}

}  // namespace waterlab::render
