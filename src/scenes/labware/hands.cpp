/*
 * Models a gloved hand closed round the y axis and attaches such hands to pieces. `handOn` looks
 * up the piece's "Grip", takes the mesh for its radius from the cache in `handMesh`, and adds a
 * component that sets the hand's rotation anew at each late update.
 */
#include "scenes/labware/hands.h"

#include <map>
#include <tuple>

namespace waterlab::scenes {
namespace {

constexpr Color kGlove = rgb(0x7fb4e6, 0.3f);
constexpr float kFinger = 0.062f;

MeshPtr modelHand(HandPose pose, float radius, Side side) {
  const float reach = radius + kFinger;  // From the axis to the middle of a finger that touches.
  const Vec3 palm{std::max(radius + 0.15f, 0.46f), -0.03f, -0.04f};
  const auto behind = [&](float degrees, float distance, float y) {
    return Vec3{std::cos(glm::radians(degrees)) * distance, y, std::sin(glm::radians(degrees)) * distance};
  };
  const Vec3 mirror{side == Side::Right ? 1 : -1, 1, 1};
  Shape hand;
  hand.at({0, 0, 0}, kUpright, mirror).paint(kGlove);
  hand.ball(palm, {0.14f, 0.28f, 0.27f});

  for (int i = 0; i < 4; ++i) {
    const float y = 0.17f - 0.128f * float(i);
    const Vec3 knuckle = palm + Vec3{-0.02f, y * 0.9f + 0.02f, 0.14f};
    if (i == 0 && pose != HandPose::Holding) {
      // When capping, the finger's middle ends at 0.36 + 0.062 - 0.01 = 0.412. Less its end radius
      // of 0.055 that is 0.357, a slight press into the top. Lifted, it ends at 0.482.
      const float tip = kCappedTop + kFinger + (pose == HandPose::FingerLifted ? 0.06f : -0.01f);
      hand.tube({knuckle, {0.34f, tip + 0.08f, 0.1f}, {0.14f, tip + 0.05f, 0.02f}, {-0.01f, tip, 0}}, 0.072f,
                0.055f, 8);
      continue;
    }
    // Thin things are wrapped further: below a radius of 0.25 the fingers' end angles count down
    // from 118 degrees in steps of 7, otherwise from 92.
    const float bend = std::max(reach * 1.12f, 0.4f), curl = (radius < 0.25f ? 118 : 92) - 7 * float(i);
    hand.tube({knuckle, behind(48, bend, y), behind(curl - 32, std::max(reach * 1.06f, 0.23f), y),
               behind(curl, reach, y)},
              0.074f, 0.054f, 8);
  }
  hand.tube({palm + Vec3{0, 0.02f, -0.14f}, behind(-42, std::max(reach * 1.15f, 0.42f), 0.14f),
             behind(radius < 0.25f ? -85 : -58, reach, 0.16f)},
            0.11f, 0.06f, 8);

  const Vec3 arm = glm::normalize(Vec3{0.75f, 0.06f, -0.6f}), wrist = palm + Vec3{0.06f, -0.04f, -0.1f};
  hand.tube({wrist, wrist + arm * 0.45f}, 0.17f, 0.15f, 12);
  hand.paint(matt(0xf7f8fa)).at(wrist * mirror, turnBetween(kUp, arm * mirror));
  hand.lathe(
      {{0.14f, 0.36f}, {0.2f, 0.36f, 0.02f}, {0.2f, 0.5f}, {0.23f, 0.54f}, {0.25f, 0.9f, 0.06f}, {0, 0.9f}},
      16);
  return hand.mesh();
}

class Unspun : public Component {
 public:
  explicit Unspun(Node& piece) : piece_(piece) {}

 protected:
  void lateUpdate() override {
    // The frame that the scene was written in is the topmost object's: the bench's, or the sink's.
    const Node* top = &piece_;
    while (top->parent()->parent()) top = top->parent();
    const Quat frame = top == &piece_ ? kUpright : top->rotation();
    // Only the direction of the piece's up axis is used, so a spin about that axis cannot reach
    // the hand. Near straight down the turn from up has no definite axis, hence the fixed half
    // turn below.
    const Vec3 axis = glm::conjugate(frame) * piece_.rotation() * kUp;
    node().setRotation(frame * (axis.y < -0.99f ? turn(180, kForward) : turnBetween(kUp, axis)));
  }

 private:
  Node& piece_;
};

}  // namespace

MeshPtr handMesh(HandPose pose, float radius, Side side) {
  static std::map<std::tuple<HandPose, float, Side>, MeshPtr> meshes;
  // A new key yields a null pointer, filled at once. Only an equal radius shares a mesh.
  MeshPtr& mesh = meshes[{pose, radius, side}];
  if (!mesh) mesh = modelHand(pose, radius, side);
  return mesh;
}

Node& handOn(Node& piece, Side side) {
  Node& grip = piece.child("Grip");
  // An existing hand is returned as it is, whatever `side` says.
  if (Node* hand = grip.tryChild("Hand")) return *hand;
  Node& hand = grip.addChild("Hand");
  drawSolid(hand, handMesh(HandPose::Holding, grip.get<Grip>().radius, side));
  hand.add<Unspun>(piece);
  return hand;
}

}  // namespace waterlab::scenes
