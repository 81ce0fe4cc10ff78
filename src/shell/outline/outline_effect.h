#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "shell/outline/outline_marker.h"

namespace waterlab::shell {

// Draws a glow round every marked object: a hidden camera draws their silhouette, which is blurred and mixed
// over the picture of the camera that this sits on.
class OutlineGlowEffectScript : public ImageEffect {
 public:
  int SecondCameraLayer = 31;
  int BlurSteps = 2;
  float BlurSpread = 0.6f;
  bool QuarterResolutionSecondRender = true;
  bool SmootherOutlines = true;

  bool SplitObjects = false;  // A silhouette for each marker, which may then have settings of its own.
  bool UseObjectColors = false;
  bool UseObjectBlurSettings = false;
  bool UseObjectOutlineStrength = false;
  bool SeeThrough = false;  // Of split outlines: a far one shows through a nearer object.

  bool DepthTest = false;  // What is hidden behind something is not outlined.
  float MinZ = 0.1f;       // How far behind it must be for that.

  Color OutlineColor{0, 1, 1, 1};
  float OutlineStrength = 3;

  bool DrawObjectsOnTop = false;  // These cut into the silhouette.
  std::vector<Ref<Node>> TopDrawObjects;

  std::string DephtPassShader, SecondPassShader, TopDrawShader, BlurPassShader, MixPassShader;

  static OutlineGlowEffectScript* Instance(Application& app);

  void onRenderImage(Graphics& graphics, const RenderTexture& source, RenderTexture& destination) override;

  // The part of a camera's picture, in fractions of it, where the glow of these markers can fall with the
  // blur as it is set.
  Rect glowArea(const std::vector<OutlineGlowRenderer*>& markers, Vec2 pictureSize) const;

 protected:
  void start() override;

 private:
  struct Frame;
  struct Glow {
    Color color;
    float strength;
    int steps;
    float spread;
  };

  void prepareHiddenCamera();
  void renderCombined(Frame& frame);
  void renderSplit(Frame& frame);
  void renderSilhouette(Frame& frame, const std::vector<OutlineGlowRenderer*>& markers);
  void drawTopObjects(Frame& frame);
  void removeHiddenParts(Frame& frame, int pass);
  void blur(Frame& frame, const Glow& glow);
  Glow glowOf(OutlineGlowRenderer& marker) const;
  bool hasTopObjects() const;
  int smoothness() const { return SmootherOutlines && QuarterResolutionSecondRender ? 1 : 0; }

  EffectMaterial e_Mat, m_Mat;  // For blurring and for mixing.
  Ref<Camera> scam;             // The hidden camera.
  std::vector<OutlineGlowRenderer*> temp_renderers;
};

}  // namespace waterlab::shell
