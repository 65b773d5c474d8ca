#include "platform/core/call_scheduler.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace platform {

void CallScheduler::schedule(const SlotId& component, std::string op, double dueTime) {
  calls_.push_back({component, std::move(op), dueTime, nextOrder_++});
}

void CallScheduler::cancel(const SlotId& component) {
  std::erase_if(calls_, [&](const Call& c) { return c.component == component; });
}

void CallScheduler::runDue(World& world, double time) {
  std::vector<Call> due;
  for (auto& c : calls_)
    if (time + 1e-7 >= c.due) due.push_back(c);
  if (due.empty()) return;
  std::erase_if(calls_, [&](const Call& c) { return time + 1e-7 >= c.due; });
  std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& c : due)
    if (auto* comp = world.resolveComponentId(c.component)) world.callOn(*comp, c.op);
}

}  // namespace platform
