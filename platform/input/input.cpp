#include "platform/input/input.h"

#include <algorithm>

namespace platform {

void Input::queuePointerMove(Vec2 screen) { queue_.push_back({Event::Kind::Move, screen}); }
void Input::queuePointerButton(bool down) { queue_.push_back({Event::Kind::Button, pointer_, down}); }
void Input::queueTouch(int fingerId, TouchPhase phase, Vec2 screen) {
  queue_.push_back({Event::Kind::Touch, screen, false, fingerId, phase});
}
void Input::queueKey() { queue_.push_back({Event::Kind::Key, {}}); }

const Touch* Input::touch(int fingerId) const {
  for (auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void Input::beginFrame() {
  pressedThisFrame_ = releasedThisFrame_ = keyThisFrame_ = false;
  // Touches that ended last frame are gone; the rest stand still until they move.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) t.phase = TouchPhase::Stationary;
  for (auto& e : queue_) {
    switch (e.kind) {
      case Event::Kind::Move:
        pointer_ = e.position;
        break;
      case Event::Kind::Button:
        if (e.down && !held_) pressedThisFrame_ = true;
        if (!e.down && held_) releasedThisFrame_ = true;
        held_ = e.down;
        break;
      case Event::Kind::Key:
        keyThisFrame_ = true;
        break;
      case Event::Kind::Touch: {
        auto it =
            std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
        if (e.phase == TouchPhase::Began || it == touches_.end()) {
          if (it == touches_.end())
            touches_.push_back({e.finger, e.position, TouchPhase::Began});
          else
            *it = {e.finger, e.position, TouchPhase::Began};
        } else {
          it->position = e.position;
          // A touch that began this frame keeps Began even if it also moved.
          if (it->phase != TouchPhase::Began || e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled)
            it->phase = e.phase;
        }
        break;
      }
    }
  }
  queue_.clear();
}

}  // namespace platform
