#pragma once

#include <exception>
#include <utility>

#if __has_include(<coroutine>)
#include <coroutine>
namespace waterlab {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace waterlab {
namespace coro = std::experimental;
}
#endif

namespace waterlab {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameTime = 1.f / kFramesPerSecond;
inline constexpr float kPhysicsStep = 0.02f;

// What a routine can `co_await`. Every wait lasts at least one frame.
struct Wait {
  enum class Until { Time, EndOfFrame, PhysicsStep };
  Until until = Until::Time;
  float seconds = 0;
};

inline Wait seconds(float duration) { return {Wait::Until::Time, duration}; }
inline Wait nextFrame() { return seconds(0); }
inline Wait endOfFrame() { return {Wait::Until::EndOfFrame}; }
inline Wait physicsStep() { return {Wait::Until::PhysicsStep}; }

// A procedure that runs over several frames; see Component::startRoutine. Awaiting another Routine runs that
// one in place, at no cost in frames. Take parameters by value unless they outlive the routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct promise_type {
    Wait wait;
    Handle inner;  // Set when the routine has stopped to run another.
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    coro::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    coro::suspend_always await_transform(Routine routine) {
      inner = std::exchange(routine.handle_, nullptr);
      return {};
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace waterlab
