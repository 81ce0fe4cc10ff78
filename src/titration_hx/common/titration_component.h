#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "titration_hx/common/hints.h"
#include "titration_hx/common/orbit_camera.h"

namespace waterlab::hx {

// The words in which the controllers, buttons and menus of the titration scenes act on their scene.
class TitrationComponent : public Component {
 protected:
  // An object that is at hand, or one that is looked up by name or path each time it is used.
  class Object {
   public:
    Object(const char* path) : path_(path) {}
    Object(std::string path) : path_(std::move(path)) {}
    Object(Node& node) : node_(node) {}
    Object(Ref<Node> node) : node_(std::move(node)) {}

    Node& in(const Scene& scene) const;

   private:
    std::string path_;
    Ref<Node> node_;
  };

  void show(const Object& object) const { object.in(scene()).show(); }
  void hide(const Object& object) const { object.in(scene()).hide(); }

  template <class T>
  T& get(const Object& object) const {
    return object.in(scene()).get<T>();
  }
  template <class T>
  void enable(const Object& object) const {
    get<T>(object).setEnabled(true);
  }
  template <class T>
  void disable(const Object& object) const {
    get<T>(object).setEnabled(false);
  }
  void setBool(const Object& object, const std::string& parameter, bool value) const {
    get<Animator>(object).setBool(parameter, value);
  }
  void setLevel(const Object& liquid, float offset) const {
    get<MeshRenderer>(liquid).material.textureOffset = {0, offset};
  }
  void setColor(const Object& liquid, Color color) const { get<MeshRenderer>(liquid).material.color = color; }

  const std::string& currentHint() const;
  bool hintIs(hint::Hint text) const { return currentHint() == text; }
  void setHint(hint::Hint text) const;
  void showAcknowledgeButton() const { show("Canvas/CZTSBI/IKnow"); }
  void hideAcknowledgeButton() const { hide("Canvas/CZTSBI/IKnow"); }

  // Hides the panel of that name if it is open, else shows it; true if it is open now.
  bool togglePanel(const std::string& panel) const;

  mk2maxCamera& orbitCamera() const { return get<mk2maxCamera>("Main Camera"); }
  void aim(const CameraPreset& preset) const { orbitCamera().aim(preset); }

  // One liquid of a level loop: `level` moves by `step` and is drawn on `liquid`.
  struct Flow {
    // Not an aggregate: g++ 12 destroys those twice when they are built inside a co_await.
    Flow(float& level, float step, Object liquid) : level(level), step(step), liquid(std::move(liquid)) {}

    float& level;
    float step;
    Object liquid;
  };

  // `steps` times: moves the levels, draws them, and waits `tick` seconds.
  Routine levelLoop(Flow flow, int steps, float tick) const;
  Routine levelLoop(Flow first, Flow second, int steps, float tick) const;

 private:
  void advance(const Flow& flow) const { setLevel(flow.liquid, flow.level += flow.step); }
};

}  // namespace waterlab::hx
