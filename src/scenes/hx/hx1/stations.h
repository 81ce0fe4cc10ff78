#pragma once

#include "scenes/hx/common/bench.h"
#include "scenes/motion/motion.h"

// The parts of the dissolved-oxygen bench, from left to right.
namespace waterlab::scenes::hx1 {

inline constexpr Vec3 kSampler{-4.2f, 0, -2.7f};
inline constexpr Vec3 kWashBottle{-4.3f, 0, 1.1f};
inline constexpr Vec3 kRack{-3.5f, 0, 2.35f};
inline constexpr Vec3 kManganese{-2.5f, 0, 1.1f};
inline constexpr Vec3 kIodide{-1.4f, 0, 1.3f};
inline constexpr Vec3 kBottle{-0.6f, 0, -0.6f};
inline constexpr Vec3 kAcid{0.2f, 0, 1.3f};
inline constexpr Vec3 kFlask{0.8f, 0, -0.3f};
inline constexpr Vec3 kBeaker{1.7f, 0, 1.3f};
inline constexpr Vec3 kStand{3.2f, 0, 1};
inline constexpr Vec3 kThiosulfateBottle{4.65f, 0, 2.1f};
inline constexpr Vec3 kStarch{5.3f, 0, 0.8f};
inline constexpr Vec3 kIodineFlask{6.8f, 0, 2.1f};

void samplerStation(const TitrationBench& bench);
void sampleBottle(const TitrationBench& bench);
Node& reagentStation(const TitrationBench& bench);  // Returns the graduated pipette as it is put back.
void transferStation(const TitrationBench& bench);
void titrationStation(const TitrationBench& bench);
void panels(Node& canvas);

// A hidden liquid whose level or colour the logic writes, although another model shows it.
inline Node& unseenLiquid(Node& parent, const std::string& name) {
  Node& liquid = parent.addChild(name).hide();
  liquid.add<MeshRenderer>(nullptr);
  return liquid;
}

}  // namespace waterlab::scenes::hx1
