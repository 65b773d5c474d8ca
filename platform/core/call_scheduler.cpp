#include "platform/core/call_scheduler.h"

#include <algorithm>

namespace platform {

void CallScheduler::schedule(const SlotId& component, std::string op, double dueTime) {
  calls_.push_back({component, std::move(op), dueTime, nextOrder_++});
}

void CallScheduler::cancel(const SlotId& component) {
  std::erase_if(calls_, [&](const Call& c) { return c.component == component; });
}

std::optional<double> CallScheduler::nextDue() const {
  std::optional<double> next;
  for (const auto& c : calls_)
    if (!next || c.due < *next) next = c.due;
  return next;
}

void CallScheduler::runDue(double time, const std::function<void(const SlotId&, const std::string&)>& call) {
  // The tolerance lets fixed steps of 1/60 s reach a delay such as 0.3 s in exactly 18 frames.
  auto isDue = [time](const Call& c) { return time + 1e-7 >= c.due; };
  std::vector<Call> due;
  for (auto& c : calls_)
    if (isDue(c)) due.push_back(c);
  if (due.empty()) return;
  std::sort(due.begin(), due.end(),
            [](const Call& a, const Call& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (auto& c : due) {
    // Taken out one by one: an earlier call may cancel a later one (or destroy its component).
    auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& p) { return p.order == c.order; });
    if (it == calls_.end()) continue;
    calls_.erase(it);
    call(c.component, c.op);
  }
}

}  // namespace platform
