#pragma once

#include <memory>

#include "alkalinity/controller.h"
#include "engine/graphics/camera.h"
#include "scenes/labware/gloves.h"
#include "scenes/motion/motion.h"
#include "scenes/motion/staging.h"

// The rules fix world coordinates in which the student looks towards -z. The bench is turned half round to
// meet them, so that in its own space, as everywhere else, x is to the right and the student stands at -z.
namespace waterlab::scenes::total_alkalinity {

// A place on the desk, in the bench's space, that the rig faces when it stands at `rigX`.
constexpr Vec3 facing(float rigX, float z) { return {-rigX, 0, z}; }

inline constexpr Vec3 kSink = facing(0.8f, -0.2f), kWashBottle = facing(3.55f, 0.9f),
                      kSample = facing(4.62f, 0), kRack = facing(6.4f, 1.4f),
                      kPhenolphthalein = facing(7.9f, 0.1f), kStove = facing(9.6f, 1.1f),
                      kDropperBeaker = facing(10.95f, 1.2f), kMethylRed = facing(11.65f, 0),
                      kAcid = facing(12.55f, 1.5f), kFlask = facing(13.45f, -0.4f), kStand = facing(15, 0.4f),
                      kBin = facing(17.3f, 0.6f), kGloves = facing(11.2f, -2);

// The flask's origin lies this far above its base.
inline constexpr float kFlaskPivot = alkalinity::kFlaskPivotHeight - alkalinity::kBottlePivotHeight;
// Where the hand holds things, in the camera's space.
inline constexpr Vec3 kInHand{0.95f, -1.85f, 5};

struct Bench {
  Node& top;       // Its origin is on the desk.
  Node& camera;    // "Main Camera".
  Node& views;     // "WEXOCamera2", in the bench's space,
  Node& pointers;  // and "TS", likewise.
  Node& canvas;
  alkalinity::newSX& controller;
};

// The stations, in the order in which they must be built.
void sinkStation(const Bench& bench);
void flaskStation(const Bench& bench);
void pipetteStation(const Bench& bench);
void buretteStation(const Bench& bench);
void indicatorStation(const Bench& bench);
void interface(const Bench& bench);

struct Viewpoint {
  Vec3 target;  // In the space of the camera's parent.
  float distance;
  float pitch = 12;
  float fieldOfView = 45;
  float heading = 0;
};
// Cameras that draw over the main one. A close-up starts hidden.
Node& cameraAt(Node& parent, const std::string& name, const Viewpoint& viewpoint);
Node& closeUp(const Bench& bench, const std::string& name, const Viewpoint& viewpoint);
// A framed window at the left of the screen, for a camera that must leave the bench in reach.
Node& insetFrame(const Bench& bench);
Node& asInset(const Bench& bench, Node& camera);

// A bobbing hand that points down at `at`; it starts hidden.
Node& pointerHand(Node& parent, const std::string& name, Vec3 at);

// An upright, hidden place before the camera for something that the student carries.
Node& carried(Node& parent, const std::string& name, Vec3 at = kInHand);
// A hand round the y axis of `holder`, with an arm that reaches out of the picture.
Node& armOn(Node& holder, float height, float radius, Side side = Side::Right);
Node& handAt(Node& parent, const Spot& spot, float radius, Side side = Side::Right);

// Draws `object` and its children only while `condition` holds.
Node& drawnWhile(Node& object, std::function<bool()> condition);
// The rules switch one renderer to mean a whole piece. This gives `object` that renderer, and returns a child
// that is drawn along with it.
Node& switchable(Node& object);
// Rays pass through `object` while its renderer is off.
Node& hitOnlyWhileDrawn(Node& object);
// Empty hidden children, by which the rules record a state or which they switch without anything to show.
void markers(Node& parent, std::initializer_list<const char*> names);
// The frames "`prefix`1" and on are empty; `model` is shown while any of them is, and moves by its own clip.
void flipBook(Node& container, const std::string& prefix, int frames, Node& model);
// A liquid of `vessel` that the rules expect as a child of `holder`.
Node& liquidUnder(Node& holder, Node& vessel, const Contents& contents);
// The marker `name` of `owner`; while it is shown, liquid runs from `source` down to `downTo` above the desk.
Node& outflow(const Bench& bench, Node& owner, const std::string& name, Node& source, float downTo,
              Color color = kWater);

}  // namespace waterlab::scenes::total_alkalinity
