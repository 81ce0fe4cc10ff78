/*
 * Sends simulated mouse, finger and key events through the app and checks what its receivers see:
 * code that polls Input once a frame, widgets on a canvas, and a touch camera. A gesture belongs
 * to the side it began on, the UI or the bench, and a down and up sent together are spread over
 * two frames so that polling misses neither. The text layout test needs no app and calls the line
 * breaker directly.
 */
#include "engine/probe.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/input_field.h"
#include "scenes/widgets/theme.h"
#include "titration_hx/common/orbit_camera.h"

namespace waterlab::testing {
namespace {

using Kind = InputEvent::Kind;
using ::testing::ElementsAre;

// What a polling component sees.
struct Polled {
  // The hook keeps this object's address, so it must stay in place while the lab runs frames.
  explicit Polled(Fixture& lab) {
    lab.afterFrame = [this, &input = lab.app.input()] {
      if (input.primary().down) buttons.emplace_back("down");
      if (input.primary().up) buttons.emplace_back("up");
      if (input.secondary().down) buttons.emplace_back("right");
      if (input.keyDown(keyOf('A'))) buttons.emplace_back("A");
      if (input.secondary().held) rightDrag += Vec2{input.mouseX(), input.mouseY()};
      wheel += input.mouseScrollWheel();
      mostTouches = std::max(mostTouches, input.touches().size());
    };
  }
  Events buttons;
  Vec2 rightDrag{0};
  float wheel = 0;
  std::size_t mostTouches = 0;
};

InputField& field(Node& canvas, const char* name, float y) {
  return scenes::box(canvas, name, {.offset = {0, y}, .size = {300, 120}})
      .add<InputField>(TextStyle{}, Color{1});
}

TEST(Input, DownAndUpArriveInDifferentFramesAndAPressHasNoMovement) {
  Fixture lab;
  // From here the press jumps by 40 in y, which mouseY() would show if the jump counted as
  // movement.
  lab.student.moveTo({0, 0});
  for (Kind kind : {Kind::TouchDown, Kind::TouchUp}) lab.student.send({kind, {30, 40}});
  const Input& input = lab.app.input();
  lab.frames(1);
  EXPECT_TRUE(input.primary().down && !input.primary().up && input.mouseY() == 0);
  lab.frames(1);
  EXPECT_TRUE(input.primary().up);
}

TEST(Input, WhatBeginsOnUiNeverReachesTheBench) {
  for (Device device : {Device::Mouse, Device::Touch}) {
    Fixture lab(device);
    lab.app.input().mapping.mouseActsAsFingers = true;
    Polled polled(lab);
    field(Canvas::create(lab.scene, "Canvas"), "Field", 0);
    lab.student.drag("Field", {150, 150});
    // The press left the field typing, so the key goes to the field and not to the bench.
    lab.student.pressKey(keyOf('A'));
    EXPECT_TRUE(polled.buttons.empty() && polled.mostTouches == 0);

    lab.student.clickAt({10, 10});
    lab.student.pressKey(keyOf('A'));
    EXPECT_THAT(polled.buttons, ElementsAre("down", "up", "A"));
  }
}

TEST(Input, ASceneLoadDropsEveryGesture) {
  Fixture lab;
  Polled polled(lab);
  lab.student.press(kMiddle);
  // The press is still held when the scene changes, so the later release has nothing to end and
  // gives no "up".
  lab.app.openScene("Fixture");
  EXPECT_FALSE(lab.app.input().primary().held);
  lab.student.release();
  EXPECT_THAT(polled.buttons, ElementsAre("down"));
}

TEST(InputMapping, MouseAndFingersMoveATouchCameraAlike) {
  for (Device device : {Device::Mouse, Device::Touch}) {
    Fixture lab(device);
    lab.app.input().mapping.mouseActsAsFingers = true;
    auto& orbit = lab.camera.node().add<hx::mk2maxCamera>();
    orbit.targetTO = lab.root;
    lab.frames(2);
    lab.student.orbit({30, -20});
    EXPECT_NEAR(orbit.xDeg, 30, 0.01f);
    EXPECT_NEAR(orbit.yDeg, 20.4f, 0.01f);
    lab.student.zoom(2);
    EXPECT_NEAR(orbit.desiredDistance, 8.35f, 0.15f);
    EXPECT_NEAR(orbit.xDeg, 30, 0.01f);
  }
}

TEST(InputMapping, TwoFingersGiveTheRightButtonAndTheWheel) {
  Fixture lab(Device::Touch);
  lab.app.input().mapping.twoFingersActAsMouse = true;
  Polled polled(lab);
  lab.student.orbit({50, -20});
  // A tenth of the drag arrives as axis movement, {50, -20} becoming {5, -2}; the zero checks that
  // turning does not scroll.
  EXPECT_TRUE(near({polled.rightDrag, polled.wheel}, {5, -2, 0}));
  lab.student.zoom(-2);
  EXPECT_NEAR(polled.wheel, -0.2f, 1e-3f);
  EXPECT_FALSE(lab.app.input().secondary().held);
}

TEST(InputMapping, AnArmedTapIsOneRightClickWithNoLeftPress) {
  Fixture lab(Device::Touch);
  Polled polled(lab);
  // Arming lasts for one press: the first tap gives "right" alone, the second an ordinary "down"
  // and "up".
  lab.app.input().setNextPressSecondary(true);
  lab.student.clickAt(kMiddle);
  lab.student.clickAt(kMiddle);
  EXPECT_THAT(polled.buttons, ElementsAre("right", "down", "up"));
}

TEST(Button, ClicksOnlyWhenReleasedOverItself) {
  Fixture lab;
  int clicks = 0;
  scenes::button(Canvas::create(lab.scene, "Canvas"), "Button", {.size = {300, 120}}, "").addListener([&] {
    ++clicks;
  });
  // Neither a press dragged off the button nor one cut short by lost focus may count as a click.
  lab.student.drag("Button", {150, 0});
  lab.student.press(kMiddle);
  lab.student.send({Kind::FocusLost});
  lab.student.release();
  EXPECT_EQ(clicks, 0);
  lab.student.click("Button");
  EXPECT_EQ(clicks, 1);
}

TEST(InputField, EditsAtItsCaretAndPassesOnWithTab) {
  Fixture lab;
  Node& canvas = Canvas::create(lab.scene, "Canvas");
  InputField &first = field(canvas, "First", 100), &second = field(canvas, "Second", -100);
  lab.student.click("First");
  lab.student.type("1水。５");
  // The field turns the wide stop and digit into "." and "5". Two steps left and a backspace then
  // remove 水; backspace at the start and delete at the end change nothing, so "1.5" is left with
  // the caret last.
  for (Key key : {Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::End, Key::Delete})
    lab.student.pressKey(key);
  lab.student.type("0\n");
  EXPECT_EQ(first.text(), "1.50");

  lab.student.pressKey(Key::Tab);
  // The invalid byte becomes one question mark, which counts towards kMaxLength, so one x fewer
  // fits.
  lab.student.type("\xff" + std::string(5000, 'x'));
  EXPECT_EQ(second.text(), '?' + std::string(InputField::kMaxLength - 1, 'x'));
  second.node().hide();
  lab.frames(1);
  EXPECT_FALSE(lab.app.pointer().typing());
}

TEST(TextLayout, BreaksChineseWithoutStrandingPunctuationOrSplittingNumbers) {
  const std::pair<const char*, Events> cases[] = {
      {"请点击水池，润洗", {"请点击水", "池，润洗"}},
      {"点击按钮（菜单）", {"点击按钮", "（菜单）"}},
      {"移取水样50.00mL", {"移取水样", "50.00mL"}},
      {"一\n\n二", {"一", "", "二"}},
  };
  // Five Chinese characters fit in a line. A comma may not begin one, so 池 goes down with it; an
  // opening bracket may not end one; and 50.00mL moves down whole.
  for (const auto& [text, expected] : cases) {
    const std::u32string characters = decodeUtf8(text);
    Events lines;
    for (const TextLine& line : breakLines(characters, 5)) lines.push_back(encodeUtf8(line.characters));
    EXPECT_EQ(lines, expected);
  }
}

}  // namespace
}  // namespace waterlab::testing
