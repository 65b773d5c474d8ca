// Runs the timed sequences of every component: resumes those whose waits are over, ends those whose
// component is gone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/game_clock.h"
#include "platform/core/sequence.h"
#include "platform/core/slot_id.h"

namespace platform {

class SequenceRunner {
 public:
  // Waits are measured on `clock`, which outlives the runner.
  explicit SequenceRunner(const GameClock& clock) : clock_(&clock) {}
  // Where a sequence that ends on an exception is reported.
  void onError(std::function<void(const std::string&)> report) { report_ = std::move(report); }
  // Take over a started sequence owned by `owner` (a finished one is dropped at once).
  void add(const SlotId& owner, Sequence sequence);
  // End every sequence of `owner`. Safe while one of them is running: it is ended when it suspends.
  void stopAll(const SlotId& owner);
  // Resume each sequence whose wait is over at the clock's time and frame.
  void resumeDue();
  size_t running() const;
  // Game time at which the first running sequence may go on (one waiting a frame: the time it began
  // waiting, so at once), or nullopt when none runs.
  std::optional<double> nextDue() const;

 private:
  struct Entry {
    SlotId owner;
    Sequence sequence;
    bool stopped = false;
  };
  void checkFailed(const Sequence& sequence) const;

  const GameClock* clock_;
  std::function<void(const std::string&)> report_;
  std::vector<Entry> entries_;
  int depth_ = 0;  // >0 while resuming: entries are only marked, then swept
  void sweep();
};

}  // namespace platform
