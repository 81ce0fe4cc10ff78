#pragma once

#include "scenes/hx/common/dosing.h"

namespace waterlab::hx {
class HX3;
}

// The parts of the permanganate index's bench.
namespace waterlab::scenes::hx33 {

// The back row, from left to right,
inline constexpr Vec3 kTransferRack{-3.5f, 0, 1.95f};
inline constexpr Vec3 kGraduatedRack{-1.8f, 0, 1.95f};
inline constexpr Vec3 kAlkali{-0.35f, 0, 2.2f};
inline constexpr Vec3 kPermanganate{0.8f, 0, 2.2f};
inline constexpr Vec3 kAcid{1.95f, 0, 2.2f};
inline constexpr Vec3 kStand{3.5f, 0, 1.2f};
inline constexpr Vec3 kThiosulfateBottle{5, 0, 2.3f};
inline constexpr Vec3 kStove{6.3f, 0, 1.95f};
// the middle row,
inline constexpr Vec3 kWashBottle{-4.4f, 0, 1.1f};
inline constexpr Vec3 kSampleBottle{-2.8f, 0, 0.8f};
inline constexpr Vec3 kFlask{-1.5f, 0, 0.5f};
inline constexpr Vec3 kBlankFlask{0.2f, 0, 0.5f};
inline constexpr Vec3 kPureWater{1.55f, 0, 0.55f};
inline constexpr Vec3 kStarch{5.4f, 0, -0.2f};
// and the front, where the tall iodide bottle stands left of the low balance: the titration views look
// over the balance.
inline constexpr Vec3 kBeadDish{-1.45f, 0, -0.8f};
inline constexpr Vec3 kCooledFlask{-0.25f, 0, -1.3f};
inline constexpr Vec3 kBalance{2.45f, 0, -1.4f};
inline constexpr Vec3 kIodide{1.15f, 0, -1.5f};

inline constexpr Color kPurple = rgb(0x9c1478, 0.95f);

// How deep a flask is filled with 100 mL, and with the reagents added.
inline constexpr float kSampleDepth = 0.46f, kDigestDepth = 0.49f;

// What the burette reads, in mL; it is not refilled for the blank. V1 is 8.80 and V2 11.05, which with
// 100.0 mL of sample and 0.01000 mol/L thiosulfate makes 1.80 mg/L.
inline constexpr float kStartReading = 0, kSampleReading = 8.8f, kBlankReading = 19.85f;

// Each of these builds on the ones before it.
void samplingStation(const TitrationBench& bench);
void blankStation(const TitrationBench& bench);
void beadDish(const TitrationBench& bench);
void alkaliStation(const TitrationBench& bench);
void permanganateStation(const TitrationBench& bench);
void digestionStation(const TitrationBench& bench);
void titrationStation(const TitrationBench& bench, const hx::HX3& controller);
void iodideStation(const TitrationBench& bench, Node& acknowledge);
void washingBetweenUses(const TitrationBench& bench);
void panels(Node& canvas);

// What the stations are made of (handling.cpp).

// A hidden flask with three glass beads in it, and the same holding the purple digest as `liquid`.
Node& flaskWithBeads(Node& parent, const Spot& spot);
Node& flaskOfDigest(Node& parent, const Spot& spot, const std::string& liquid = "Liquid");
Vec3 beadInFlask(int number);  // From 1 to 3.

// The hidden liquid "对象001", which rises and turns purple as the offset goes from `before` to `after`.
Node& receivesPermanganate(Node& flask, float before, float after);

// Each adds its movements to `motion`.
Motion fromRackInto(Motion motion, Node& vessel);
Motion fromSinkToRack(Motion motion, const TitrationBench& bench, Vec3 inRack);
Motion ontoStove(Motion motion);
Place frontOfStand();  // Flasks pass the burette here.

// A dark board behind a pipette rack, against which the glass can be seen. `captions` stand side by side.
void rackBoard(Node& rack, std::initializer_list<const char*> captions);

// An action that puts a `liftableStopper` back, or takes it out again, through its bool `closesOn`. The
// routines would leave most bottles open until the bench is tidied.
std::function<void()> setsStopper(Node& stopper, const char* closesOn, bool closed);

// Hides a pipette, and puts it in a hand beside the high tap.
Node& heldAtSink(Node& pipette, const TitrationBench& bench);

}  // namespace waterlab::scenes::hx33
