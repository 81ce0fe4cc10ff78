#pragma once

#include <array>

#include "render/atlas_texture.h"
#include "render/shadow_pass.h"

namespace waterlab::render {

// Draws what one camera sees into the bound target.
class ScenePass {
 public:
  ScenePass(MeshCache& meshes, const ShadowPass& shadows) : meshes_(meshes), shadows_(shadows) {}

  void draw(const DrawList& all, const Camera& camera);
  // The shapes of all that is solid or glass, with one program.
  void drawWith(Program& program, const DrawList& all, const Camera& camera, Color background);

 private:
  void setCameraUniforms(Program& program, const Camera& camera);
  void drawItem(Program& program, const DrawItem& item);

  MeshCache& meshes_;
  const ShadowPass& shadows_;
  AtlasTexture print_{5};
  // In the order of Shading.
  std::array<Program, 8> programs_{{{"backdrop", "backdrop"},
                                    {"object", "solid"},
                                    {"object", "unlit"},
                                    {"object", "glass"},
                                    {"object", "liquid"},
                                    {"object", "stream"},
                                    {"object", "particles", "#define PARTICLES\n"},
                                    {"object", "print"}}};
};

}  // namespace waterlab::render
