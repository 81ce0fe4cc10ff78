/*
 * Draws meshes from device buffers that are filled at a mesh's first draw and found again by its
 * address.
 */
#include "render/mesh_cache.h"

namespace waterlab::render {

void MeshCache::draw(const MeshPtr& mesh) {
  Entry& entry = entries_[mesh.get()];
  // A newly made entry has an empty weak_ptr, which counts as expired, so it is filled here.
  if (entry.mesh.expired()) {
    entry.mesh = mesh;
    entry.geometry.upload(mesh->vertices.data(), mesh->vertices.size() * sizeof(Vertex), GL_STATIC_DRAW);
    entry.geometry.uploadIndices(mesh->indices.data(), mesh->indices.size() * sizeof(std::uint32_t));
  }
  entry.geometry.bind();
  glDrawElements(GL_TRIANGLES, GLsizei(mesh->indices.size()), GL_UNSIGNED_INT, nullptr);
  cost_.count(mesh->indices.size());
}

void MeshCache::forgetDeadMeshes() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.mesh.expired(); });
}

}  // namespace waterlab::render
