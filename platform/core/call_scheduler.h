// Scheduled calls: a named operation of one component, run after a delay of game time.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/handle.h"

namespace platform {

class CallScheduler {
 public:
  void schedule(const SlotId& component, std::string op, double dueTime);
  // Drop every scheduled call of this component.
  void cancel(const SlotId& component);
  // Run the calls due at `time`, in the order they fall due; calls for a component that is gone are dropped.
  void runDue(World& world, double time);
  size_t pending() const { return calls_.size(); }

 private:
  struct Call {
    SlotId component;
    std::string op;
    double due;
    uint64_t order;
  };
  std::vector<Call> calls_;
  uint64_t nextOrder_ = 0;
};

}  // namespace platform
