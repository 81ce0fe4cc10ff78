#include <gtest/gtest.h>
#include <malloc.h>

#include "support/offscreen.h"
#include "support/rehearsal.h"

namespace waterlab::testing {
namespace {

// Asks the driver, so that objects which the renderer has lost track of count too. Names are reused, and a
// leak would push them past any bound.
int deviceObjects() {
  int count = 0;
  for (GLuint name = 1; name < 100'000; ++name)
    count += glIsBuffer(name) + glIsVertexArray(name) + glIsTexture(name) + glIsFramebuffer(name) +
             glIsRenderbuffer(name) + glIsProgram(name);
  return count;
}

TEST(Endurance, LoadingEverySceneFiftyTimesLeavesHeapAndDeviceLevel) {
  Rehearsal lab(std::string(scenes::kFirstScene), {.screen = {160, 100}});
  Offscreen offscreen;
  const auto loadAll = [&](int times) {
    for (int round = 0; round < times; ++round) {
      for (const std::string& scene : scenes::names()) {
        lab.app.openScene(scene);
        lab.student.clickAt({80, 40});
        offscreen.draw(lab.app);
      }
    }
  };
  loadAll(3);
  const int objects = deviceObjects();
  const std::size_t heap = mallinfo2().uordblks;
  loadAll(50);
  EXPECT_EQ(deviceObjects(), objects);
  EXPECT_LT(mallinfo2().uordblks, heap + (1 << 20));
}

}  // namespace
}  // namespace waterlab::testing
