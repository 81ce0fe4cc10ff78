#pragma once

#include "support/offscreen.h"
#include "support/rehearsal.h"

namespace waterlab::testing {

// Takes numbered pictures of a rehearsal: "NNN-hintH.png" when the student has read hint H and the view has
// settled, and "NNN-motionH.png" while something moves after it.
class Photographer {
 public:
  Photographer(Rehearsal& rehearsal, std::string folder);

  void shoot(const std::string& kind);

 private:
  void afterFrame();

  Rehearsal& rehearsal_;
  std::string folder_;
  Offscreen offscreen_;
  int count_ = 0;
  int framesInMotion_ = 0;
  std::size_t hintsShot_ = 0;
};

}  // namespace waterlab::testing
