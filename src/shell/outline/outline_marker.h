#pragma once

#include <map>

#include "engine/core/node.h"

namespace waterlab::shell {

class OutlineGlowRenderer;

// The markers of all effects; a process-wide value.
struct OutlineRegistry {
  bool exists = false;      // Some effect has been set up.
  Ref<Component> instance;  // The active effect.
  const Node* renderingCamera = nullptr;
  std::map<int, OutlineGlowRenderer*> renderers;

  int AddRenderer(OutlineGlowRenderer& marker);  // Under the lowest free id, which it returns.
  void RemoveRenderer(int id) { renderers.erase(id); }
};

// The marker: while it is enabled, the effect outlines its object.
class OutlineGlowRenderer : public Component {
 public:
  bool DrawOutline = true;
  bool IncludeChildMeshes = true;

  // For the effect's split mode.
  Color OutlineColor{0, 1, 1, 1};
  int ObjectBlurSteps = 2;
  float ObjectBlurSpread = 0.6f;
  float ObjectOutlineStrength = 3;

  // Moves the object to the outline layer for the hidden camera, and back.
  void SetLayer(int layer);
  void ResetLayer();

 protected:
  void onEnable() override;
  void update() override;
  void onDisable() override;

 private:
  static constexpr int kUnregistered = -1;

  int myID = kUnregistered;
  int previousLayer = 0;
  std::vector<int> childLayers;  // Of the hierarchy, parent before child; empty if it was not moved.
};

// Orders markers from the farthest to the nearest, seen from the camera that is rendering.
struct OutlineGlowRendererSort {
  static int Compare(const OutlineGlowRenderer& x, const OutlineGlowRenderer& y);
  bool operator()(const OutlineGlowRenderer* x, const OutlineGlowRenderer* y) const {
    return Compare(*x, *y) < 0;
  }
};

}  // namespace waterlab::shell
