#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace waterlab {

struct Picture;

enum class Severity { Debug, Warning, Error, FailedLookup };

// What the engine asks of the system that it runs on.
class Host {
 public:
  virtual ~Host() = default;

  virtual void log(Severity severity, std::string_view text) = 0;
  virtual std::uint32_t randomSeed() = 0;

  // Where files outlive the run. Call `dataFolderChanged` after writing there.
  virtual std::string dataFolder() = 0;
  virtual void dataFolderChanged() {}

  // `address` has been checked to be http or https.
  virtual void openWebPage(const std::string& address) = 0;
  virtual void requestWindow(int /*width*/, int /*height*/, bool /*fullScreen*/) {}

  // Its top left corner points; null is the system's cursor.
  virtual void setCursor(const Picture* /*picture*/) {}

  // A text field at `screenRect` has taken the keyboard, or none has it any more.
  virtual void beginTyping(Rect /*screenRect*/) {}
  virtual void endTyping() {}
};

}  // namespace waterlab
