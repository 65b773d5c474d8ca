#include "platform/core/sequence_runner.h"

#include <algorithm>

namespace platform {

void Sequence::promise_type::unhandled_exception() noexcept { failed = true; }

void SequenceRunner::checkFailed(const Sequence& sequence) const {
  if (sequence.failed() && report_) report_("a timed sequence stopped on an unexpected exception");
}

void SequenceRunner::add(const SlotId& owner, Sequence sequence) {
  checkFailed(sequence);
  if (sequence.done()) return;
  sequence.stampWait(clock_->time(), clock_->frame());
  entries_.push_back({owner, std::move(sequence), false});
}

void SequenceRunner::stopAll(const SlotId& owner) {
  for (auto& e : entries_)
    if (e.owner == owner) e.stopped = true;
  if (depth_ == 0) sweep();
}

void SequenceRunner::resumeDue() {
  const double time = clock_->time();
  const uint64_t frame = clock_->frame();
  ++depth_;
  // Sequences added while resuming wait for the next frame.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    // Index, not reference: resuming may add entries and grow the vector.
    if (entries_[i].stopped || !entries_[i].sequence.ready(time, frame)) continue;
    Sequence running = std::move(entries_[i].sequence);
    running.resume();
    checkFailed(running);
    running.stampWait(time, frame);
    // Put it back unless it was stopped meanwhile (then its frame is destroyed here, after it suspended).
    if (!entries_[i].stopped) entries_[i].sequence = std::move(running);
  }
  --depth_;
  if (depth_ == 0) sweep();
}

size_t SequenceRunner::running() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped && !e.sequence.done(); }));
}

std::optional<double> SequenceRunner::nextDue() const {
  std::optional<double> next;
  for (const auto& e : entries_) {
    if (e.stopped) continue;
    if (auto t = e.sequence.waitsUntil(); t && (!next || *t < *next)) next = t;
  }
  return next;
}

void SequenceRunner::sweep() {
  std::erase_if(entries_, [](const Entry& e) { return e.stopped || e.sequence.done(); });
}

}  // namespace platform
