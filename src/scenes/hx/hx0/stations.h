#pragma once

#include "scenes/hx/common/bench.h"

// The parts of the alkalinity titration's bench, from left to right.
namespace waterlab::scenes::hx0 {

inline constexpr Vec3 kWashBottle{-4.3f, 0, 1.1f};
inline constexpr Vec3 kRack{-3.2f, 0, 2.3f};
inline constexpr Vec3 kSampleBottle{-1.9f, 0, 1.2f};
inline constexpr Vec3 kFlask{-0.8f, 0, 0.6f};
inline constexpr Vec3 kPhenolphthalein{0.15f, 0, 0.5f};
inline constexpr Vec3 kAcid{1.1f, 0, 2.2f};
inline constexpr Vec3 kStand{2.6f, 0, 1};
inline constexpr Vec3 kMixedIndicator{4.3f, 0, 0.7f};
inline constexpr Vec3 kStove{6.7f, 0, 1.5f};

inline constexpr Color kPink = rgb(0xee5fae, 0.85f);
inline constexpr Color kPaleYellow = rgb(0xefd94f, 0.85f);
inline constexpr Color kPalePurple = rgb(0xc55ab8, 0.85f);

// What the burette reads, in mL: 50.00 mL of sample and 0.01000 mol/L acid make it 2.38 mmol/L.
inline constexpr float kStartReading = 0.5f, kFirstEndPoint = 2.1f, kLastEndPoint = 12.4f;

void samplingStation(const TitrationBench& bench);
void buretteStation(const TitrationBench& bench);
void titratedFlask(const TitrationBench& bench);
void indicators(const TitrationBench& bench);
void panels(Node& canvas);

}  // namespace waterlab::scenes::hx0
