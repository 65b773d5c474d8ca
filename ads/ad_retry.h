// The retry of one requester's failed ad loads: 5 s, then doubling up to 60 s, back to 5 s after a load
// that succeeds. At most one retry is pending; a failure heard while one is pending schedules nothing
// more. A retry that falls due while the device is offline waits and loads as soon as it is online again.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "platform/scene/component.h"

class AdRetry {
 public:
  static constexpr double kFirstDelay = 5.0;
  static constexpr double kLongestDelay = 60.0;

  // `op` is the owner's load operation, called by name when the retry falls due.
  explicit AdRetry(std::string op) : op_(std::move(op)) {}

  // A load failed: schedule the retry unless one is pending or waiting for the network.
  void failed(platform::Component& owner) {
    if (pending_ || waiting_) return;
    pending_ = true;
    owner.invoke(op_, delay_);
    delay_ = std::min(delay_ * 2, kLongestDelay);
  }
  // A load came through.
  void loaded() { delay_ = kFirstDelay; }
  // At the start of the load operation: false when this is a retry falling due offline, which then waits.
  bool beginLoad(bool online) {
    const bool retry = std::exchange(pending_, false);
    if (retry && !online) {
      waiting_ = true;
      return false;
    }
    waiting_ = false;
    return true;
  }
  // Once a frame: true when a waiting retry should load now.
  bool resumeWhenOnline(bool online) const { return waiting_ && online; }
  double nextDelay() const { return delay_; }
  bool pending() const { return pending_ || waiting_; }

 private:
  std::string op_;
  double delay_ = kFirstDelay;
  bool pending_ = false;
  bool waiting_ = false;
};
