// Timed sequences: C++20 coroutines that wait seconds of game time or one frame between steps.
// A Sequence is move-only and owns its coroutine frame; destroying it ends the sequence.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace platform {

// What a suspended sequence is waiting for.
struct SequenceWait {
  double untilTime = 0;      // game time at which it may go on
  uint64_t afterFrame = 0;   // it goes on in a frame later than this one
};

class Sequence {
 public:
  struct promise_type {
    SequenceWait wait;
    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    // Runs at once up to its first wait, like starting it by hand.
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  // Whether its wait is over at this time and frame.
  bool ready(double time, uint64_t frame) const;
  void resume() {
    if (!done()) handle_.resume();
  }
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

 private:
  Handle handle_;
};

// The game clock that awaiters read; set by the world that runs frames.
double sequenceClockTime();
uint64_t sequenceClockFrame();

// co_await WaitSeconds{0.3}: go on in the first frame at which 0.3 more seconds of game time have passed.
struct WaitSeconds {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = {sequenceClockTime() + (seconds > 0 ? seconds : 0), sequenceClockFrame()};
  }
  void await_resume() const noexcept {}
};

// co_await WaitFrame{}: go on in the next frame.
struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait = {0, sequenceClockFrame()}; }
  void await_resume() const noexcept {}
};

inline bool Sequence::ready(double time, uint64_t frame) const {
  if (done()) return false;
  const SequenceWait& w = handle_.promise().wait;
  // A tiny tolerance so that fixed steps of 1/60 s reach 0.3 s in exactly 18 frames.
  return frame > w.afterFrame && time + 1e-7 >= w.untilTime;
}

}  // namespace platform
