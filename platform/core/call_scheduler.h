// Scheduled calls: a named operation of one component, run after a delay of game time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/slot_id.h"

namespace platform {

class CallScheduler {
 public:
  void schedule(const SlotId& component, std::string op, double dueTime);
  // Drop every scheduled call of this component.
  void cancel(const SlotId& component);
  // Run the calls due at `time`, in the order they fall due, through `call` (which drops calls for a
  // component that is gone).
  void runDue(double time, const std::function<void(const SlotId& component, const std::string& op)>& call);
  size_t pending() const { return calls_.size(); }
  // Game time of the earliest call, or nullopt when none is scheduled.
  std::optional<double> nextDue() const;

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
