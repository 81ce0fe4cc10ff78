/*
 * Builds a spectrophotometer whose parts can be moved, lit and relabelled one by one. What stands
 * still is merged into the housing; the lid, lever, keys, dial and lamps are nodes of their own,
 * and the caller gets references to those it needs. The front faces -z. On the sloping faces a
 * smaller z is nearer to the viewer, and small steps in z keep the layers of case, panel and print
 * apart.
 */
#include "scenes/labware/spectrophotometers.h"

namespace waterlab::scenes {
namespace {

constexpr Color kCase = plastic(0xeceae2), kDark = matt(0x2b3036), kBlue = plastic(0x3d6f9c);
constexpr float kChamberTop = 1.15f, kChamberFloor = 0.45f, kTop = 1.5f;
constexpr Vec3 kConsole{0.8f, 0.935f, -0.935f}, kKnob{0.8f, kTop, 0.3f};
// The knob's window and caption slope, to be read from the front as well as from above.
constexpr Vec3 kWindow = kKnob + Vec3{0, 0.45f, 0.8f}, kKnobCaption = kKnob + Vec3{0, 0.07f, -0.56f};

Quat plateSlope() { return turn(60, kRight); }
Quat consoleSlope() { return turn(45, kRight); }
// Turns a print that faces -z so that it faces up, with the top of its letters towards the back.
Quat lyingFlat() { return turn(90, kRight); }

// Gives -0.76, -0.2, 0.36 and 0.92. The unlit lamps in the housing and the glowing ones both use
// it, and so stay in line.
constexpr float lampX(int mode) { return 0.56f * float(mode) - 0.76f; }

MeshPtr housing() {
  Shape shape;
  shape.paint(kDark).box({-1.9f, 0, -1.4f}, {1.9f, 0.1f, 1.4f});
  shape.paint(kCase).box({-2, 0.08f, -1.5f}, {2, 0.38f, 1.5f}, 0.04f);
  shape.box({-0.4f, 0.3f, -0.39f}, {2, kTop, 1.5f}, 0.04f).box({-0.39f, 0.3f, -0.9f}, {1.99f, 0.94f, 0});
  // The walls round the chamber, and its black lining.
  shape.box({-2, 0.3f, -1.5f}, {-0.4f, kChamberTop, -1.3f}, 0.03f)
      .box({-2, 0.3f, 0.3f}, {-0.38f, kChamberTop, 1.5f}, 0.03f);
  for (float x : {-2.f, -0.55f}) shape.box({x, 0.3f, -1.35f}, {x + 0.15f, kChamberTop, 0.35f});
  shape.paint(matt(0x454c54)).box({-1.85f, 0.3f, -1.3f}, {-0.55f, kChamberFloor, 0.3f});
  shape.box({-1.85f, 0.3f, 0.28f}, {-0.55f, kChamberTop - 0.01f, 0.31f});
  for (float x : {-1.86f, -0.57f}) shape.box({x, 0.3f, -1.3f}, {x + 0.03f, kChamberTop - 0.01f, 0.3f});
  shape.paint(kDark).box({-1.42f, kChamberFloor, -0.95f}, {-0.98f, kChamberFloor + 0.25f, 0.15f});
  // From here on the parts are in the coordinates of a sloping plate. The case begins at 0.004,
  // the dark frame at 0 and the pale window at -0.006, so each shows in front of the one before.
  shape.at(kWindow, plateSlope()).paint(kCase).box({-0.61f, -0.6f, 0.004f}, {0.61f, 0.23f, 0.44f});
  shape.paint(kDark).box({-0.58f, -0.2f, 0}, {0.58f, 0.2f, 0.1f});
  shape.paint(matt(0xc9dcb8)).box({-0.55f, -0.17f, -0.006f}, {0.55f, 0.17f, 0.1f});
  shape.at(kKnobCaption, plateSlope()).paint(kCase).box({-0.55f, -0.14f, 0}, {0.55f, 0.14f, 0.16f});

  // The same pose as that of the "Console" node, so positions here and under that node agree.
  shape.at(kConsole, consoleSlope()).paint(kCase).box({-1.2f, -0.8f, 0}, {1.2f, 0.8f, 0.38f}, 0.02f);
  shape.paint(matt(0xcfdce4)).box({-1.14f, -0.76f, -0.008f}, {1.14f, 0.76f, 0.1f});
  shape.paint(matt(0x6b7780));
  for (int lamp = 0; lamp < 4; ++lamp) shape.ball({lampX(lamp), 0.02f, 0}, {0.07f, 0.07f, 0.03f}, 10);
  return shape.mesh();
}

Node& key(Node& console, const std::string& name, const std::string& caption, float x) {
  static const MeshPtr cap =
      Shape().paint(kBlue).box({-0.345f, -0.18f, -0.07f}, {0.345f, 0.18f, 0.02f}, 0.03f).mesh();
  Print print;
  print.ink = rgb(0xffffff);
  // The cap and its caption hang on one node, so they move together when the key does.
  Node& key = console.addChild(name, {x, -0.53f, 0});
  drawSolid(key, cap).castsShadow = false;
  drawPrint(key.addChild("Caption", {0, 0, -0.076f}), print.text(caption, {0, 0}, 0.19f).flat());
  return key;
}

// The lamps are returned in the order of `kModes`. They start hidden, and each is larger than the
// unlit lamp in the housing, so that showing it covers that one. The captions are a single print
// of their own and stay visible.
std::array<Ref<Node>, 4> modeLamps(Node& console) {
  static const MeshPtr glow =
      Shape().paint(rgb(0xff4a2a)).ball({0, 0, 0}, {0.085f, 0.085f, 0.05f}, 10).mesh();
  constexpr const char* kModes[] = {"吸光度", "透射比", "浓度", "斜率"};
  std::array<Ref<Node>, 4> lamps;
  Print captions;
  for (int i = 0; i < 4; ++i) {
    const float x = lampX(i);
    captions.text(kModes[i], {x, -0.19f}, 0.17f);
    lamps[i] = console.addChild(kModes[i], {x, 0.02f, 0}).hide();
    lamps[i]->add<MeshRenderer>(glow, Material{.shading = Shading::Unlit});
  }
  drawPrint(console.addChild("Captions", {0, 0, -0.014f}), captions.flat());
  return lamps;
}

Node& wavelengthKnob(Node& body) {
  Shape dial;
  dial.paint(plastic(0x30363c))
      .lathe({{0.36f, 0}, {0.36f, 0.05f}, {0.27f, 0.07f}, {0.25f, 0.28f, 0.04f}, {0, 0.28f}});
  dial.paint(matt(0xffffff)).box({-0.018f, 0.27f, 0.04f}, {0.018f, 0.286f, 0.21f});
  for (int tick = 0; tick < 24; ++tick)
    dial.at({0, 0, 0}, turn(15 * float(tick), kUp)).box({-0.006f, 0.05f, 0.29f}, {0.006f, 0.068f, 0.35f});
  // Only the "Dial" child is meant to turn. The caption hangs on the body, so it keeps still.
  Node& knob = body.addChild("按钮", kKnob);
  drawSolid(knob.addChild("Dial"), dial.mesh());
  drawPrint(body.addChild("KnobCaption", kKnobCaption + kUp * 0.008f, plateSlope()),
            Print().text("调整波长", {0, 0}, 0.22f).flat());
  return knob;
}

}  // namespace

Spectrophotometer spectrophotometer(Node& parent, const Spot& spot) {
  Node& body = group(parent, spot);
  drawSolid(body, housing());
  drawPrint(body.addChild("Name", {0, 0, -1.506f}),
            Print().text("可见分光光度计", {0.8f, 0.23f}, 0.2f).text("样品室", {-1.2f, 0.96f}, 0.22f).flat());

  // The origin is at the rear edge, and the lid reaches forwards from it to z = -1.78, so a turn
  // about x swings it open like a hinge.
  Node& lid = body.addChild("盖子", {-1.2f, kChamberTop, 0.38f});
  drawSolid(lid, Shape()
                     .paint(kBlue)
                     .box({-0.74f, 0, -1.78f}, {0.74f, 0.08f, 0}, 0.03f)
                     .paint(kSteel)
                     .box({-0.25f, 0.06f, -1.72f}, {0.25f, 0.15f, -1.62f}, 0.03f)
                     .mesh());
  // The origin is on the front face. The rod reaches 0.5 behind it, so the lever can come out by
  // nearly that much before its inner end shows.
  Node& lever = body.addChild("拉杆", {-1.2f, 0.52f, -1.5f});
  drawSolid(lever, Shape()
                       .paint(kSteel)
                       .rod({0, 0, 0.5f}, {0, 0, -0.3f}, 0.04f)
                       .paint(plastic(0x24282c))
                       .ball({0, 0, -0.36f}, Vec3{0.15f})
                       .mesh());

  Node& console = body.addChild("Console", kConsole, consoleSlope());
  Node& screen = console.addChild("显示屏", {0, 0.44f, 0});
  screen.add<MeshRenderer>(Shape().paint(rgb(0x101c18)).box({-1, -0.28f, -0.02f}, {1, 0.28f, 0}).mesh(),
                           Material{.shading = Shading::Unlit});
  // The order must follow the members of the struct, three of which are keys of the same type that
  // the compiler would let you swap. The chamber's node is midway between its walls: x from -1.85
  // to -0.55, z from -1.3 to 0.3.
  return {body,
          body.addChild("分光盒子", {-1.2f, kChamberFloor, -0.5f}),
          lid,
          lever,
          screen,
          screen.addChild("Reading", {0, 0, -0.03f}).add<TextMesh>("----", 0.56f, rgb(0x7dffb0)),
          modeLamps(console),
          key(console, "功能键", "功能键", -0.75f),
          key(console, "100", "100%", 0),
          key(console, "0", "0%", 0.75f),
          wavelengthKnob(body),
          body.addChild("Wavelength", kWindow + kUp * 0.016f, plateSlope())
              .add<TextMesh>("", 0.26f, rgb(0x16202a))};
}

Node& knobArrow(Node& body, const std::string& name, float side, const std::string& caption) {
  // `body` must be the instrument's body, since the knob's place is given in its coordinates. The
  // arrow lies 0.01 above the top of the housing, so that the two surfaces do not coincide.
  Node& arrow = body.addChild(name, kKnob + Vec3{0.78f * side, 0.01f, 0}, lyingFlat());
  Print print;
  print.ink = rgb(0xe8622c);
  drawPrint(arrow,
            print.text(side < 0 ? "◀" : "▶", {0, 0.06f}, 0.42f).text(caption, {0, -0.24f}, 0.15f).flat());
  return arrow;
}

}  // namespace waterlab::scenes
