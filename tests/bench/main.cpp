// The figures of docs/performance.md. Not a test: nothing here passes or fails.
#include <benchmark/benchmark.h>

#include <chrono>

#include "support/offscreen.h"
#include "support/rehearsal.h"

namespace waterlab::testing {
namespace {

constexpr Vec2 kScreen{1440, 900};

// A walkthrough's input, frame by frame, so that it can be timed without the student.
using Script = std::vector<std::vector<InputEvent>>;

Script record(const std::string& scene) {
  Rehearsal lab(scene);
  Script script(2);  // The rehearsal has run one frame already.
  lab.student.onSend = [&](const InputEvent& event) { script.back().push_back(event); };
  lab.afterFrame = [&] { script.emplace_back(); };
  walkthroughOf(scene) ? lab.playToEnd() : lab.student.wait(1);
  return script;
}

struct Replay {
  explicit Replay(const std::string& scene) { app.openScene(scene); }

  void step(const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events) app.input().push(event);
    app.step();
  }

  TestHost host;
  Application app{host, scenes::catalogue(), kScreen};
};

template <class Work>
double secondsFor(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Offscreen& offscreen() {
  static Offscreen instance;
  return instance;
}

// The first load in the process, with the models that it is the first to need, up to the end of its first
// frame.
void sceneLoad(benchmark::State& state, const std::string& scene) {
  Replay replay{std::string(scenes::kFirstScene)};
  offscreen().draw(replay.app);
  for ([[maybe_unused]] auto iteration : state) {
    replay.app.openScene(scene);
    replay.app.step();
  }
  state.counters["first_draw_ms"] = 1000 * secondsFor([&] { offscreen().draw(replay.app); });
}

void logicFrame(benchmark::State& state, const std::string& scene) {
  const Script script = record(scene);
  for ([[maybe_unused]] auto iteration : state) {
    Replay replay(scene);
    const double total = secondsFor([&] {
      for (const auto& events : script) replay.step(events);
    });
    state.SetIterationTime(total / double(script.size()));
  }
  state.counters["frames"] = double(script.size());
}

template <class T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The median of several batches, since the machine's pace can change within a second.
double fullScreenPass() {
  constexpr int kBatches = 9, kPasses = 5;
  Graphics& graphics = offscreen().renderer();
  RenderTexture &from = graphics.borrow(int(kScreen.x), int(kScreen.y)),
                &to = graphics.borrow(from.width, from.height);
  const auto pass = [&] {
    graphics.blit(from, to, {"copy"}, 0);
    glFinish();
  };
  pass();
  std::vector<double> batches;
  for (int batch = 0; batch < kBatches; ++batch)
    batches.push_back(secondsFor([&] {
                        for (int i = 0; i < kPasses; ++i) pass();
                      }) /
                      kPasses);
  graphics.giveBack(from);
  graphics.giveBack(to);
  return median(batches);
}

// The frame with the most draw calls, found among every twentieth in tiny pictures. It is timed with the
// frames just before it, so that shadows are redrawn as they would be.
void busiestFrame(benchmark::State& state, const std::string& scene) {
  constexpr std::size_t kStride = 20;
  const Script script = record(scene);
  render::FrameCost most;
  std::size_t busiest = 0;
  Replay search(scene);
  for (std::size_t frame = 0; frame < script.size(); ++frame) {
    search.step(script[frame]);
    if (frame % kStride != kStride - 1) continue;
    offscreen().draw(search.app, 0.05f);
    const render::FrameCost& cost = offscreen().renderer().lastFrameCost();
    if (cost.drawCalls > most.drawCalls) busiest = frame;
    most = {std::max(most.drawCalls, cost.drawCalls), std::max(most.triangles, cost.triangles)};
  }

  Replay replay(scene);
  std::vector<double> times;
  for (std::size_t frame = 0; frame <= busiest; ++frame) {
    replay.step(script[frame]);
    if (frame + kStride > busiest) times.push_back(secondsFor([&] { offscreen().draw(replay.app); }));
  }
  const double frame = median(times);
  for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(frame);
  state.counters["draw_calls"] = most.drawCalls;
  state.counters["triangles"] = most.triangles;
  state.counters["full_screen_passes"] = frame / fullScreenPass();
}

void add(const std::string& name, void (*measure)(benchmark::State&, const std::string&), int iterations) {
  for (const std::string& scene : scenes::names()) {
    auto* entry = benchmark::RegisterBenchmark((name + '/' + scene).c_str(), measure, scene);
    entry->Unit(benchmark::kMillisecond)->Iterations(iterations);
    measure == sceneLoad ? entry->UseRealTime() : entry->UseManualTime();
  }
}

}  // namespace
}  // namespace waterlab::testing

int main(int argc, char** argv) {
  using namespace waterlab::testing;
  add("SceneLoad", sceneLoad, 1);
  add("LogicFrame", logicFrame, 3);
  add("BusiestFrame", busiestFrame, 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
