// Runs the timed sequences of every component: resumes those whose waits are over, ends those whose
// component is gone.
#pragma once

#include <vector>

#include "platform/core/sequence.h"
#include "platform/scene/handle.h"

namespace platform {

class SequenceRunner {
 public:
  // Take over a started sequence owned by `owner` (a finished one is dropped at once).
  void add(const SlotId& owner, Sequence sequence);
  // End every sequence of `owner`. Safe while one of them is running: it is ended when it suspends.
  void stopAll(const SlotId& owner);
  // Resume each sequence whose wait is over at this time and frame.
  void resumeDue(double time, uint64_t frame);
  size_t running() const;

 private:
  struct Entry {
    SlotId owner;
    Sequence sequence;
    bool stopped = false;
  };
  std::vector<Entry> entries_;
  int depth_ = 0;  // >0 while resuming: entries are only marked, then swept
  void sweep();
};

}  // namespace platform
