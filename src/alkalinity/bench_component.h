#pragma once

#include <string>

#include "alkalinity/hints.h"
#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast.h"
#include "engine/ui/text.h"

namespace waterlab::alkalinity {

class newSX;

// Where the rig stands, in world x, to look at each place of the bench.
namespace rigAt {
inline constexpr float kSink = 0.4f, kSample = 4.62f, kPhenolphthalein = 7.9f, kStove = 10, kAcid = 13,
                       kFlask = 13.09f, kTitration = 14.49f, kStand = 14.85f;
}
inline constexpr Vec3 kRigHome{11.59f, 12.13f, -20.83f};
inline constexpr Vec3 kCameraOnRig{0.01f, 0.5678988f, 1.877502f};
// The heights of things that stand on the desk.
inline constexpr float kFlaskPivotHeight = 8.52f, kBottlePivotHeight = 8.3f;

// Moves an object along its own axes.
inline void translate(Node& object, Vec3 offset) {
  object.setPosition(object.position() + object.rotation() * offset);
}

// The words in which the components of the alkalinity bench act on it. Objects are looked up at each use.
class BenchComponent : public Component {
 protected:
  bool present(std::string_view name) const { return tryFind(name) != nullptr; }
  bool hideIfPresent(std::string_view name) const;  // True if it was.
  // Each of `children` of the object `parent`.
  void showIn(std::string_view parent, std::initializer_list<std::string_view> children) const;
  void hideIn(std::string_view parent, std::initializer_list<std::string_view> children) const;

  template <class T>
  void turnOn(std::string_view path, bool on = true) const {
    find(path).get<T>().setEnabled(on);
  }
  template <class T>
  void turnOff(std::string_view path) const {
    turnOn<T>(path, false);
  }
  Animator& animator(std::string_view path) const { return find(path).get<Animator>(); }
  void holdFirstPose(std::string_view path, std::string_view state) const;
  void setLevel(std::string_view liquid, float offset) const;

  bool hintIs(hint::Hint text) const { return hintLabel().text == text; }
  void setHint(hint::Hint text) const { hintLabel().text = text; }
  bool advance(hint::Hint from, hint::Hint to) const;  // Writes `to` if the hint is `from`.

  newSX& controller() const;
  void moveRigTo(float x) const;
  void keepRightOfWall() const;  // This object, in world x.
  // What this object's camera has under the pointer, and the name of that if the left button just went down.
  Hit underPointer() const;
  std::string pressedName() const;

  void putOnDesk(std::string_view path, Vec3 point, float pivotHeight) const;
  void drawClampedBurette(bool drawn) const;
  void putBuretteBack() const;
  void showSecondMeniscus() const;
  void openReadingView() const;
  void closeReadingView() const;

  // Shows "`frames`1" to "`frames``count`" in turn, then frame `rest` for `restTime`.
  Routine flipBook(std::string frames, int count, float tick, int rest, float restTime) const;
  Routine emptyPipette(std::string container) const;
  Routine rollBurette(float restTime) const;
  void hideBuretteAtTap() const;
  void setBuretteDraining(bool draining) const;
  // The high tap's jet grows shorter, down to a limit, while something fills under it.
  void shortenJet(float lifetime) const;

 private:
  Text& hintLabel() const;

  mutable Ref<Text> hintLabel_;
};

// On a jet of water: how long its drops fall, in seconds.
struct Jet : Component {
  float lifetime = 1;
};

}  // namespace waterlab::alkalinity
