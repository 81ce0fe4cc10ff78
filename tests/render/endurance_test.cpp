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

struct Endurance : ::testing::Test {
  Rehearsal lab{std::string(scenes::kFirstScene), {.screen = {160, 100}}};

  void loadEveryScene(int times, const std::function<void()>& afterEach) {
    for (int round = 0; round < times; ++round) {
      for (const std::string& scene : scenes::names()) {
        lab.app.openScene(scene);
        lab.student.clickAt({80, 40});
        afterEach();
      }
    }
  }
};

// Without drawing, since a software driver's pools are on the same heap and grow with its threads' timing.
TEST_F(Endurance, FiftyLoadsLeaveTheHeapLevel) {
  loadEveryScene(3, [] {});
  const std::size_t heap = mallinfo2().uordblks;
  loadEveryScene(50, [] {});
  EXPECT_LT(mallinfo2().uordblks, heap + 64 * 1024);
}

TEST_F(Endurance, FiftyLoadsLeaveTheDeviceObjectsLevel) {
  Offscreen offscreen;
  const auto draw = [&] { offscreen.draw(lab.app); };
  loadEveryScene(1, draw);
  const int objects = deviceObjects();
  loadEveryScene(50, draw);
  EXPECT_EQ(deviceObjects(), objects);
}

}  // namespace
}  // namespace waterlab::testing
