// The game clock: sampled once per frame so every hook and sequence of a frame sees the same time.
#pragma once

#include <cstdint>

namespace platform {

class GameClock {
 public:
  // Begin a frame that lasts `dt` seconds of game time.
  void advance(double dt) {
    deltaTime_ = dt > 0 ? dt : 0;  // negative or NaN: time stands still
    time_ += deltaTime_;
    ++frame_;
  }
  double time() const { return time_; }
  // The duration of the last frame, seconds.
  double deltaTime() const { return deltaTime_; }
  uint64_t frame() const { return frame_; }

 private:
  double time_ = 0;
  double deltaTime_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace platform
