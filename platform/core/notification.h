// A multicast notification: subscribers are called in the order they subscribed.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Notification {
 public:
  using Listener = std::function<void(Args...)>;
  // Returns an id for unsubscribe.
  int subscribe(Listener listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
  }
  void unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  bool hasSubscribers() const { return !listeners_.empty(); }
  void raise(Args... args) const {
    // A copy: a listener may subscribe or unsubscribe while it runs.
    auto current = listeners_;
    for (auto& [id, listener] : current) listener(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 1;
};

}  // namespace platform
