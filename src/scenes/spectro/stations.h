#pragma once

#include "scenes/motion/motion.h"
#include "scenes/motion/staging.h"
#include "scenes/spectro/assay.h"
#include "spectro/steps/controller.h"

// The parts of the spectrophotometry scenes. The tubes are prepared on the left of the bench, and measured on
// the right.
namespace waterlab::scenes::photometry {

struct Stage {
  const Assay& assay;
  spectro::Controller& rules;
  Node& bench;
  Node& equipment;  // Tidied away at the end. The next two are parts of it, and all share the bench's space.
  Node& preparing;  // Put away when the measurement begins,
  Node& measuring;  // and brought out then.
  Node& canvas;
  spectro::Came& overview;  // The view of the present work.
};

inline constexpr Vec3 kPreparingMiddle{-1.1f, 2.45f, 0.9f};
inline constexpr Vec3 kRack{0.8f, 0, 0.6f};
inline constexpr Vec3 kSink{-8.9f, 0, -1.1f};
inline constexpr Vec3 kWaterBottle{4.05f, 0, 0.5f};
inline constexpr Vec3 kSampleBottle{-2.35f, 0, 1.3f};
inline constexpr Vec3 kCuvettePlace{1.55f, 0, -2.1f};
inline constexpr Vec3 kInstrument{7.3f, 0, 0.2f};

constexpr Vec3 reagentPlace(spectro::Solution solution) {
  return {-5.75f + 1.13f * float(solution), 0, 1.3f};
}

// The instrument is seen from 27 degrees above. This is the point to look at for that view at `distance`.
Node& measuringViewTarget(Node& bench, float distance);

void tubeStation(const Stage& stage);        // tubes.cpp
void pipettingStation(const Stage& stage);   // pipetting.cpp
void cuvetteStation(const Stage& stage);     // cuvettes.cpp
void instrumentStation(const Stage& stage);  // instrument.cpp
void interface(const Stage& stage);          // interface.cpp

// Helpers of the stations.
Node& clickableLater(Node& node, Bounds box);

// For something at the side of the preparing view: turned so that its whole label can be read from there.
Spot facingStudent(const std::string& name, Vec3 at);

// A cap with the rules for one: a press lays it upside down on the bench, `aside` from its vessel.
Node& removableCap(const Stage& stage, Node& vessel, const std::string& name, const char* state, Vec3 aside,
                   Color glass = kClearGlass);

// A patch on the bench that lights up, with a caption, while it is `wanted` and can be pressed.
Node& placeMarker(
    Node& parent, const Spot& spot, Vec2 size, const std::string& caption,
    std::function<bool()> wanted = [] { return true; });

// Lets a liquid's surface glide to the height that `wanted` gives for it in each frame.
void glidingSurface(Node& liquid, std::function<float(float present)> wanted);

}  // namespace waterlab::scenes::photometry
