#pragma once

#include <optional>
#include <stdexcept>

#include "engine/application.h"

namespace waterlab::testing {

enum class Device { Mouse, Touch };

// The student cannot do what was asked.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Can do only what a person can: look at the screen, and send pointer, touch, wheel and key events. Time
// passes only while the student acts or waits.
//
// A target is the name of a bench object or UI element, or the end of its path where names repeat
// ("Bai/Field").
class Student {
 public:
  Student(Application& app, Device device) : app_(app), device_(device) {}

  // Hooks for whoever watches. `whileIdle` may itself use the student.
  std::function<void()> afterFrame, beforeAction, whileIdle;
  std::function<void(const InputEvent&)> onSend;

  const Scene& scene() const { return app_.scene(); }
  Device device() const { return device_; }

  void wait(float seconds);
  bool waitUntil(const std::function<bool()>& condition, float patience);

  // A pixel where the target is what would be hit, and still is 8 pixels to every side.
  std::optional<Vec2> spot(std::string_view target) const;
  // The same, after waiting for the view to settle and, if need be, zooming and orbiting. Throws Stuck.
  Vec2 lookFor(std::string_view target);
  // One pixel for each bench object that can be hit now.
  std::vector<Vec2> everythingInReach() const;
  const std::string& lastTarget() const { return lastTarget_; }

  void click(std::string_view target) { clickAt(lookFor(target)); }
  void rightClick(std::string_view target);
  // Presses, and lets go when `enough` says so or `patience` runs out.
  void hold(std::string_view target, const std::function<bool()>& enough, float patience = 60);
  void drag(std::string_view target, Vec2 offset, float holdAtEnd = 0);
  void chooseFromMenu(std::string_view item);
  void type(const std::string& text);
  void pressKey(Key key, float seconds = 0);
  void orbit(Vec2 pixels);
  void zoom(float notches);  // Positive is nearer.

  // The single movements.
  void press(Vec2 point);
  void moveTo(Vec2 point);
  void glideTo(Vec2 point, int frames = 12);
  void release();
  void clickAt(Vec2 point);
  void rightClickAt(Vec2 point);  // With fingers, by way of the on-screen key.
  void send(InputEvent event);
  void frame();

 private:
  const Node* seenAt(Vec2 point) const;
  std::vector<Rect> screenAreasOf(std::string_view target) const;
  void waitForStillView();
  Vec2 emptyPoint() const;
  void twoFingers(Vec2 firstMoves, Vec2 secondMoves);

  Application& app_;
  Device device_;
  Vec2 pointer_{0};
  bool pressing_ = false;
  bool interrupted_ = false;
  std::string lastTarget_;
};

}  // namespace waterlab::testing
