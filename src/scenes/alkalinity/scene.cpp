/*
 * Assembles the whole alkalinity scene: the camera on its rig, the desk in its room, the hands and
 * gloves, and then each station of the experiment and the interface. The stations share a Bench,
 * which bundles the root node, the camera, the parents for close-ups and pointer hands, the canvas
 * and the controller. Their order matters, because later stations look up nodes that earlier ones
 * made. Hooks installed here run on afterwards: they keep the rig above the desk, stop clicks
 * under close-ups and narrow the view when a flask is watched.
 */
#include "scenes/alkalinity/scene.h"

#include "alkalinity/stopcock.h"
#include "engine/ui/canvas.h"
#include "scenes/alkalinity/bench.h"
#include "scenes/labware/cameras.h"
#include "scenes/labware/room.h"
#include "scenes/labware/sink.h"

namespace waterlab::scenes {
namespace {

using namespace total_alkalinity;

// World x grows to the student's left, so the left end has the larger value and serves as the
// upper limit when clamping.
constexpr float kLeftEnd = 22, kRightEnd = -2.8f;  // Of the desk, in world x.

constexpr float kWideView = 50, kNarrowView = 29;

// The main camera goes on casting clicks under a close-up. This stops those that land on the close-up's
// picture, so that nobody clicks what they cannot see.
class Blind : public Collider {
 public:
  // Returns a hit at distance 0, nearer than whatever lies behind it, when another camera's
  // picture covers the clicked point. The node sits at the main camera, so a ray that starts at
  // its own origin came from that camera; rays from other cameras are let through.
  std::optional<float> intersect(const Ray& ray) const override {
    const Camera& own = node().parent()->get<Camera>();
    if (glm::length(ray.origin) > 0.01f) return std::nullopt;
    // The ray's direction, taken as a point in front of the camera, is projected to the screen to
    // find which picture lies there.
    const Camera* onTop = Camera::at(scene(), own.worldToScreen(node().toWorld(ray.direction)));
    return onTop && onTop != &own ? std::optional(0.f) : std::nullopt;
  }
  Bounds bounds() const override { return {Vec3{0}, Vec3{0}}; }
};

Node& cameraOnRig(Scene& scene) {
  Node& rig = scene.add("WEXOCamera", alkalinity::kRigHome);
  Node& camera = rig.addChild("Main Camera", alkalinity::kCameraOnRig, euler(11, 180, 0));
  benchCamera(camera, kWideView);
  camera.addChild("Blind").add<Blind>();
  camera.add<alkalinity::ZD_DDG>();
  // The rig's rail ends with the desk.
  whileShown(rig, [&rig, &camera] {
    // The limit is on the camera's place, not the rig's, so the rig is moved by the excess: a
    // camera at 23.5 shifts the rig by 22 - 23.5 = -1.5.
    const float x = camera.position().x;
    rig.local.position.x += std::clamp(x, kRightEnd, kLeftEnd) - x;
  });
  scene.app().input().mapping = {.axisPerPixel = 0.08f};  // The stopcock opens after about 50 pixels.
  return camera;
}

void desk(const Bench& bench) {
  constexpr float kMiddle = 9;
  const Vec2 sink{kSink.x + kMiddle, kSink.z};
  // The room is centred on world x 9, and its sizes are measured from there: 9 - 22 = -13 on the
  // left and 9 + 2.8 = 11.8 on the right. The sink is given in bench coordinates, so it needs the
  // same shift for the hole to meet the basin.
  Node& room = laboratory(bench.top.addChild("Laboratory", facing(kMiddle, 0)),
                          {.left = kMiddle - kLeftEnd,
                           .right = kMiddle - kRightEnd,
                           .sinkHole = Rect{sink - kSinkSize / 2.f, kSinkSize},
                           .shelfLeft = kMiddle - kLeftEnd + 0.4f});
  room.child("Motto").hide();  // Only its lower edge would show, above the hint.
  bench.top.addChild("Box48").add<BoxCollider>(
      Bounds{facing(kLeftEnd, kBenchFront) - kUp * 0.3f, facing(kRightEnd, kBenchBack - 0.5f)});
  // It points wherever the student looks.
  Node& pointer = pointerHand(bench.pointers, "SHou_TS_ZhuoMian", {0, 0.1f, -1.8f});
  // The bench is turned by 180 degrees, which flips the sign of x: a camera at world x 5 puts the
  // pointer at bench x -6.
  whileShown(pointer,
             [&pointer, &camera = bench.camera] { pointer.local.position.x = -camera.position().x - 1; });
  asInset(bench, closeUp(bench, "Camera250", {facing(kMiddle, 0) + kUp, 26, 30}));
}

// The view narrows while the flask is titrated or heated, so that its colour can be followed.
void watchFlask(const Bench& bench) {
  // The models are looked up once, so they must exist when this is called; the hook keeps its own
  // copy of the list.
  std::vector<const Node*> models;
  for (const char* path : {"GKP_DDGJia/GKP_23", "GKP_DDGJia/GKP_24", "GKP_DDGJia/GKP_28", "DCL2/GKP_DCL"})
    models.push_back(&bench.top.child(path));
  whileShown(bench.camera, [models, &angle = bench.camera.get<Camera>().fieldOfView] {
    const bool watched =
        std::any_of(models.begin(), models.end(), [](const Node* model) { return model->active(); });
    // Starts from the current angle each time, so the view eases over and can turn back halfway
    // without a jump.
    angle = blend(angle, watched ? kNarrowView : kWideView, 0.12f);
  });
}

void hands(const Bench& bench) {
  const auto resting = [](Node& holder, Color color, Side side) {
    const float right = side == Side::Right ? 1 : -1;
    drawSolid(holder.addChild("Hand", {2.1f * right, 0, 0}, euler(-18, -20 * right, 0)),
              openHandMesh(color, side, true))
        .castsShadow = false;
  };
  constexpr Vec3 kAtRest{0, -1.95f, 5};
  Node& bare = carried(bench.camera, "Shou2", kAtRest).show();
  for (Side side : {Side::Left, Side::Right}) resting(bare, kSkin, side);
  resting(carried(bench.camera, "shou3_2_2", kAtRest).show(), kNitrile, Side::Left);
  markers(bench.camera, {"Shou"});
  bench.camera.addChild("Shou3V3", kInHand);

  // The right hand lies open until it reaches for something.
  Node& right = carried(bench.camera, "shou3_2").show();
  // The hand's parent sits at kInHand, so taking that away brings the open hand level with the
  // left one.
  Node& open = right.addChild("Open", kAtRest - kInHand);
  resting(open, kNitrile, Side::Right);
  Node& arm = armOn(right, 0.5f, 0.28f).hide();
  // The two clips are opposites: one shows the open hand, the other swaps it for the arm, which
  // moves in from the side. Each sets both nodes, so they may follow one another in either order.
  clip(right, "Take 001", 0.1f).show(open).hide(arm);
  clip(right, "Take 001 0", 0.7f).hide(open).show(arm).alongside(arm).from({1, 0, -1}).goHome();

  Node& gloves = bench.top.addChild("ST", kGloves);
  for (Side side : {Side::Left, Side::Right}) {
    const float away = side == Side::Right ? 1 : -1;
    Node& glove = gloves.addChild("Glove", {0.5f * away, 0.05f, 0}, turn(12 * away, kUp));
    glove.local.scale.y = 0.5f;
    drawSolid(glove, openHandMesh(kNitrile, side, false));
  }
  clickable(gloves);
  pointerHand(bench.pointers, "SHou_TS_ST", kGloves + Vec3{0.5f, 0.15f, 0});
}

}  // namespace

void buildTotalAlkalinity(Scene& scene) {
  Node& camera = cameraOnRig(scene);
  auto& controller = camera.add<alkalinity::newSX>();
  Node& top = scene.add("Bench", {0, alkalinity::kBottlePivotHeight, -29.5f}, turn(180, kUp));
  // The bench lives only during this call. Hooks that run later must capture the nodes and
  // components they need, never the bench itself.
  const Bench bench{
      top,       camera, top.addChild("WEXOCamera2"), top.addChild("TS"), Canvas::create(scene, "Canvas"),
      controller};
  desk(bench);
  hands(bench);
  sinkStation(bench);
  // Comes before watchFlask and pipetteStation, which look up flask models by path.
  flaskStation(bench);
  watchFlask(bench);
  pipetteStation(bench);
  buretteStation(bench);
  indicatorStation(bench);
  interface(bench);
}

}  // namespace waterlab::scenes
