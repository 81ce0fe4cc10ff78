#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace waterlab::spectro {

inline constexpr int kTubes = 8;

// What is pipetted into the tubes, in the order of use.
enum Solution { kStandard, kSecondReagent, kThirdReagent };
inline constexpr Solution kSolutions[] = {kStandard, kSecondReagent, kThirdReagent};

// One round of the pipette gun from a bottle to the tubes. Tubes are numbered from 1.
struct Dosing {
  std::string bottle;   // Its click name.
  std::string reagent;  // As the hints call it.
  int firstTube, lastTube;
  std::string clipOut, clipBack;  // Of the bottle; empty if it stays where it stands.
  int firstGunClip;               // To the bottle.
  int gunClipBase;
  float firstMoveTime, firstHintDelay;
  std::optional<float> tipTintedAfter;  // On the first move; unset if the tip keeps its material throughout.
  bool firstTubeTintsReversed = false;

  int clipToTube(int tube) const { return gunClipBase + 2 * tube; }
  int clipFromTube(int tube) const { return clipToTube(tube) + 1; }
  bool movesBottle() const { return !clipOut.empty(); }
};

// The clips of the pipette gun are known by number.
inline constexpr int kPickUpGun = 1, kMountTip = 2, kGunToBin = 17, kPutDownGun = 18;
inline std::string gunClip(int number) { return "YiYeQiang" + std::to_string(number); }

// The clips of a tube, each a way there and a way back.
struct TubeClips {
  std::string lift, putBack, shake, putBackShaken, toCuvette, toRack;
};
TubeClips clipsOfTube(int tube);

// Everything in which the rules of the three experiments differ.
struct Experiment {
  std::string scene;
  std::array<Dosing, 3> dosings;
  float lastStandardRise;  // How far the level offset of the standard's last tube falls.
  int developingMinutes;
  Color standardColor, sampleColor;              // Once developed: of tubes 2 to 6, and of tubes 7 and 8.
  int wavelength;                                // nm.
  std::string wavelengthPanel;                   // Where the hint says it is printed.
  std::array<std::string, kTubes - 1> readings;  // From tube 2 on.
  bool lockedView = false;                       // A view that cannot be turned faces the bench squarely.
  bool guardsSecondTube = false;  // Tube 2 goes to the cuvette only once, and then locks the cuvette.
  bool knobStaysLive = false;     // During the readings of tubes 3 to 8.
  bool quitDeletesSettings = false;
};

const Experiment& ammonia();
const Experiment& nitrite();
const Experiment& phosphate();

}  // namespace waterlab::spectro
