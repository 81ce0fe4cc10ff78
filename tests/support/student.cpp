/*
 * Turns what a person would do into input events and frames of the application. Named targets go
 * through lookFor, which lets the view settle, searches the screen with spot and moves the camera
 * if that finds nothing; the point it returns feeds the single movements. Those queue events with
 * send and let the application run with frame, so time stands still between calls. pointer_ holds
 * the last position and pressing_ tells whether a press is under way, which waitUntil respects by
 * leaving whileIdle alone.
 */
#include "support/student.h"

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/raycast.h"

namespace waterlab::testing {
namespace {

using Kind = InputEvent::Kind;

constexpr float kFingerRoom = 8;

bool isCalled(const Node& node, std::string_view target) {
  // The added slashes make a match begin at a whole name: "Bai/Field" fits "Canvas/Bai/Field", but
  // "Field" does not fit "Canvas/InputField".
  return target.ends_with(node.name()) && ('/' + node.path()).ends_with('/' + std::string(target));
}

// A UI element counts as hit through its children, as a button is through its caption.
bool isPartOf(const Node* seen, std::string_view target) {
  for (; seen; seen = seen->tryGet<UiRect>() ? seen->parent() : nullptr)
    if (isCalled(*seen, target)) return true;
  return false;
}

// The points of a grid over `area`, from the middle outwards.
std::vector<Vec2> gridOver(Rect area, int lines) {
  std::vector<Vec2> points;
  for (int x = 0; x < lines; ++x)
    for (int y = 0; y < lines; ++y)
      points.push_back(area.min + area.size * (Vec2{x, y} + 0.5f) / float(lines));
  // Points are the centres of the cells, so an odd number of lines puts one exactly in the middle,
  // and it comes first. The stable sort keeps equally distant points in a fixed order, which makes
  // the choice repeatable.
  std::stable_sort(points.begin(), points.end(), [middle = area.centre()](Vec2 a, Vec2 b) {
    return glm::distance(a, middle) < glm::distance(b, middle);
  });
  return points;
}

// The part of the camera's viewport in which a collider may appear.
std::optional<Rect> areaOf(const Collider& collider, const Camera& camera) {
  const Bounds box = collider.bounds();
  const Rect viewport = camera.viewport();
  Bounds seen;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of `corner` choose min or max for x, y and z, so 0 to 7 visits all the
    // corners of the box.
    const Vec3 point = glm::mix(box.min, box.max, glm::bvec3{corner & 1, corner & 2, corner & 4});
    seen.include(camera.worldToScreen(collider.node().toWorld(point)));
  }
  if (seen.max.z <= 0) return std::nullopt;
  // A box that reaches through z = 0 cannot be bounded by its projected corners, so the whole
  // viewport is searched.
  if (seen.min.z <= 0) return viewport;
  const Vec2 min = glm::max(Vec2(seen.min), viewport.min), max = glm::min(Vec2(seen.max), viewport.max());
  return min.x < max.x && min.y < max.y ? std::optional(Rect{min, max - min}) : std::nullopt;
}

}  // namespace

void Student::send(InputEvent event) {
  if (onSend) onSend(event);
  app_.input().push(std::move(event));
}

void Student::frame() {
  app_.step();
  if (afterFrame) afterFrame();
}

void Student::wait(float seconds) {
  waitUntil([] { return false; }, seconds);
}

bool Student::waitUntil(const std::function<bool()>& condition, float patience) {
  // The condition is tested before each frame: if it holds already no time passes, and a patience
  // of 0 merely tests it.
  for (long frames = std::lround(patience * kFramesPerSecond); frames > 0 && !condition(); --frames) {
    frame();
    // whileIdle may itself wait and so come back here; interrupted_ keeps it from being started
    // again inside itself. It is also held back during a press, which its own actions would
    // disturb.
    if (!whileIdle || pressing_ || std::exchange(interrupted_, true)) continue;
    whileIdle();
    interrupted_ = false;
  }
  return condition();
}

const Node* Student::seenAt(Vec2 point) const {
  if (!Rect{{0, 0}, app_.screenSize()}.contains(point)) return nullptr;
  // UI is asked first, as it covers the bench; only where there is none does the ray into the
  // scene decide.
  const Node* element = app_.pointer().uiAt(point);
  return element ? element : pick(app_.scene(), point).node.get();
}

std::vector<Rect> Student::screenAreasOf(std::string_view target) const {
  std::vector<Rect> areas;
  const std::vector<Camera*> cameras = Camera::onScreen(app_.scene());
  app_.scene().root().walk([&](const Node& node) {
    if (!node.shown() || node.name().empty() || !isCalled(node, target)) return;
    if (const auto* rect = node.tryGet<UiRect>()) areas.push_back(rect->screenRect());
    for (auto& component : node.components())
      if (const auto* collider = dynamic_cast<const Collider*>(component.get()); collider && collider->live())
        for (const Camera* camera : cameras)
          if (const auto area = areaOf(*collider, *camera)) areas.push_back(*area);
  });
  return areas;
}

std::optional<Vec2> Student::spot(std::string_view target) const {
  constexpr Vec2 kProbes[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  // The areas are only candidates, since something else may cover the target. A point counts if it
  // and its four neighbours at 8 pixels all hit the target, which also rules out points nearer
  // than that to the edge of the screen.
  for (const Rect& area : screenAreasOf(target))
    for (Vec2 point : gridOver(area, 21))
      if (std::all_of(std::begin(kProbes), std::end(kProbes),
                      [&](Vec2 probe) { return isPartOf(seenAt(point + probe * kFingerRoom), target); }))
        return point;
  return std::nullopt;
}

std::vector<Vec2> Student::everythingInReach() const {
  std::vector<const Node*> objects;
  std::vector<Vec2> points;
  // On a screen of 1440 by 900 the points lie about 21 by 13 pixels apart, so a smaller object can
  // slip between them.
  for (Vec2 point : gridOver({{0, 0}, app_.screenSize()}, 70)) {
    const Node* seen = seenAt(point);
    if (!seen || seen->tryGet<UiRect>() || std::count(objects.begin(), objects.end(), seen) > 0) continue;
    objects.push_back(seen);
    points.push_back(point);
  }
  return points;
}

void Student::waitForStillView() {
  // Infinity makes the first comparison fail, so at least one frame passes before the view counts
  // as still.
  Vec3 before{kInfinity};
  waitUntil(
      [&] {
        const std::vector<Camera*> cameras = Camera::onScreen(app_.scene());
        const Vec3 eye = cameras.empty() ? Vec3{0} : cameras.back()->node().position();
        return glm::distance(std::exchange(before, eye), eye) < 0.004f;
      },
      3);
}

Vec2 Student::lookFor(std::string_view target) {
  // Where the target is hidden or too small: step back, look from above, from both sides, from nearer.
  struct Gesture {
    Vec2 orbit;
    float zoom;
  };
  // The orbits add up: 120, -240 and 120 look from one side, then the other, and return to the
  // middle before the zoom nearer.
  constexpr Gesture kGestures[] = {{{0, 0}, -3},   {{0, -80}, 0},  {{120, 0}, 0},  {{-240, 0}, 0},
                                   {{120, 0}, 4},  {{180, 0}, 0},  {{180, 0}, -4}, {{0, 80}, 0},
                                   {{-240, 0}, 0}, {{-240, 0}, 3}, {{-240, 0}, 0}, {{240, -80}, -3}};
  const InputMapping& mapping = app_.input().mapping;
  const bool canLookAround = mapping.mouseActsAsFingers || mapping.twoFingersActAsMouse;

  wait(0.1f);
  waitForStillView();
  // The search is costly, so while waiting for a target to appear it runs on every sixth frame
  // only. A target already in view costs no wait.
  waitUntil([&] { return app_.scene().frame() % 6 == 0 && spot(target); }, spot(target) ? 0 : 1.5f);
  if (beforeAction) beforeAction();
  std::size_t next = 0;
  for (int attempt = 0; canLookAround && attempt < 30 && !spot(target); ++attempt) {
    // With no candidate area at all, the first seven attempts only step back and leave the series
    // untouched. For a target that never appears, that is 7 times 3 notches, then 23 gestures from
    // the series of 12, starting over after the twelfth.
    const bool offScreen = attempt < 7 && screenAreasOf(target).empty();
    const Gesture gesture = offScreen ? kGestures[0] : kGestures[next++ % std::size(kGestures)];
    if (gesture.orbit != Vec2{0}) orbit(gesture.orbit);
    if (gesture.zoom != 0) zoom(gesture.zoom);
    waitForStillView();
  }
  const std::optional<Vec2> point = spot(target);
  if (!point) throw Stuck("cannot find \"" + std::string(target) + "\" on the screen");
  lastTarget_ = target;
  return *point;
}

void Student::press(Vec2 point) {
  // A mouse has to travel to the point first, while a finger simply lands there.
  if (device_ == Device::Mouse) moveTo(point);
  pointer_ = point;
  pressing_ = true;
  send({device_ == Device::Mouse ? Kind::MouseDown : Kind::TouchDown, point});
  frame();
}

void Student::moveTo(Vec2 point) {
  pointer_ = point;
  // A finger that is not touching has no position to report, so only pointer_ changes.
  if (device_ == Device::Mouse || pressing_)
    send({device_ == Device::Mouse ? Kind::MouseMove : Kind::TouchMove, point});
  frame();
}

void Student::glideTo(Vec2 point, int frames) {
  // Saved first, because moveTo overwrites pointer_ at every step.
  const Vec2 from = pointer_;
  for (int i = 1; i <= frames; ++i) moveTo(blend(from, point, float(i) / float(frames)));
}

void Student::release() {
  send({device_ == Device::Mouse ? Kind::MouseUp : Kind::TouchUp, pointer_});
  frame();
  pressing_ = false;
}

void Student::clickAt(Vec2 point) {
  if (beforeAction) beforeAction();
  press(point);
  // With the frame in press, the button is down for two frames before it is let go.
  frame();
  release();
}

void Student::rightClickAt(Vec2 point) {
  if (device_ == Device::Touch) {
    const std::optional<Vec2> key = spot("右键");
    if (!key) throw Stuck("there is no key for a right click");
    // The key makes the next press secondary, so it is left alone if that is already so; an
    // ordinary tap then does the right click.
    if (!app_.input().nextPressSecondary()) clickAt(*key);
    return clickAt(point);
  }
  moveTo(point);
  for (Kind kind : {Kind::MouseDown, Kind::MouseUp}) {
    send({kind, point, MouseButton::Secondary});
    frame();
  }
}

void Student::rightClick(std::string_view target) { rightClickAt(lookFor(target)); }

void Student::hold(std::string_view target, const std::function<bool()>& enough, float patience) {
  press(lookFor(target));
  waitUntil(enough, patience);
  release();
}

void Student::drag(std::string_view target, Vec2 offset, float holdAtEnd) {
  press(lookFor(target));
  frame();
  glideTo(pointer_ + offset);
  wait(holdAtEnd);
  release();
}

void Student::chooseFromMenu(std::string_view item) {
  // The menu is opened only if the item is not in view yet; click then waits for the item to
  // appear.
  if (!spot(item)) click("菜单");
  click(item);
}

void Student::type(const std::string& text) {
  send({.kind = Kind::Text, .text = text});
  frame();
}

void Student::pressKey(Key key, float seconds) {
  send({.kind = Kind::KeyDown, .key = key});
  frame();
  wait(seconds);
  send({.kind = Kind::KeyUp, .key = key});
  frame();
}

// A gesture begins with a press, so it begins where that does nothing, or at least not on UI.
Vec2 Student::emptyPoint() const {
  const Vec2 screen = app_.screenSize();
  // The grid leaves a margin of 5% on each side: on 1440 by 900 it covers (72, 45) to (1368, 855).
  const std::vector<Vec2> points = gridOver({screen * 0.05f, screen * 0.9f}, 15);
  for (Vec2 point : points)
    if (!seenAt(point)) return point;
  for (Vec2 point : points)
    if (!app_.pointer().uiAt(point)) return point;
  throw Stuck("the screen is covered");
}

void Student::twoFingers(Vec2 firstMoves, Vec2 secondMoves) {
  constexpr int kFrames = 15;
  const Vec2 first = emptyPoint();
  // Keeps the fingers at least 60 pixels apart at both ends. For zoom(3) they start 60 apart and
  // end at 300; for zoom(-3) they start at 300 and end at 60.
  const Vec2 second = first + Vec2{std::max(60.f, 60 + firstMoves.x - secondMoves.x), 0};
  const auto both = [&](Kind kind, float progress) {
    send({.kind = kind, .position = first + firstMoves * progress, .finger = 0});
    send({.kind = kind, .position = second + secondMoves * progress, .finger = 1});
    frame();
    if (kind != Kind::TouchMove) frame();
  };
  both(Kind::TouchDown, 0);
  for (int i = 1; i <= kFrames; ++i) both(Kind::TouchMove, float(i) / kFrames);
  both(Kind::TouchUp, 1);
}

void Student::orbit(Vec2 pixels) {
  if (device_ == Device::Touch && app_.input().mapping.twoFingersActAsMouse)
    return twoFingers(pixels, pixels);
  const Vec2 from = emptyPoint();
  if (device_ == Device::Touch || app_.input().mapping.mouseActsAsFingers) {
    press(from);
    glideTo(from + pixels);
    return release();
  }
  moveTo(from);
  // Sent directly, since press knows only the primary button. The moves of glideTo still go out,
  // because a mouse reports them without pressing_.
  send({Kind::MouseDown, from, MouseButton::Secondary});
  frame();
  glideTo(from + pixels);
  send({Kind::MouseUp, pointer_, MouseButton::Secondary});
  frame();
}

void Student::zoom(float notches) {
  if (device_ == Device::Touch) return twoFingers({-40 * notches, 0}, {40 * notches, 0});
  moveTo(emptyPoint());
  for (float left = std::abs(notches); left > 0; left -= 1) {
    // Sends at most one notch at a time and keeps the sign: -2.5 becomes -1, -1 and -0.5.
    send({.kind = Kind::Wheel, .position = pointer_, .notches = std::copysign(std::min(left, 1.f), notches)});
    for (int i = 0; i < 3; ++i) frame();
  }
}

}  // namespace waterlab::testing
