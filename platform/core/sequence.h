// Timed sequences: C++20 coroutines that wait seconds of game time or one frame between steps.
// A Sequence is move-only and owns its coroutine frame; destroying it ends the sequence.
#pragma once

#include <coroutine>
#include <cstdint>
#include <optional>
#include <utility>

namespace platform {

// What a suspended sequence is waiting for. An awaiter asks for a number of seconds; the runner that owns
// the sequence stamps it with its clock as soon as the sequence suspends.
struct SequenceWait {
  double seconds = 0;  // asked for, from the moment it suspended
  bool stamped = true;
  double untilTime = 0;     // game time at which it may go on
  uint64_t afterFrame = 0;  // it goes on in a frame later than this one
};

class Sequence {
 public:
  struct promise_type {
    SequenceWait wait;
    bool failed = false;  // it ended on an exception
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
  bool failed() const { return handle_ && handle_.promise().failed; }
  // Fix a fresh wait to the clock: it began at this time and frame.
  void stampWait(double time, uint64_t frame) {
    if (done()) return;
    SequenceWait& w = handle_.promise().wait;
    if (w.stamped) return;
    w.untilTime = time + w.seconds;
    w.afterFrame = frame;
    w.stamped = true;
  }
  // Game time from which its wait is over (a wait not stamped yet, or of one frame: its start); nullopt
  // once it has ended.
  std::optional<double> waitsUntil() const {
    if (done()) return std::nullopt;
    const SequenceWait& w = handle_.promise().wait;
    return w.stamped ? w.untilTime : 0.0;
  }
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

// co_await WaitSeconds{0.3}: go on in the first frame at which 0.3 more seconds of game time have passed.
struct WaitSeconds {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait = {seconds > 0 ? seconds : 0, false, 0, 0}; }
  void await_resume() const noexcept {}
};

// co_await WaitFrame{}: go on in the next frame.
struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait = {0, false, 0, 0}; }
  void await_resume() const noexcept {}
};

inline bool Sequence::ready(double time, uint64_t frame) const {
  if (done()) return false;
  const SequenceWait& w = handle_.promise().wait;
  if (!w.stamped) return false;
  // A tiny tolerance so that fixed steps of 1/60 s reach 0.3 s in exactly 18 frames.
  return frame > w.afterFrame && time + 1e-7 >= w.untilTime;
}

}  // namespace platform
