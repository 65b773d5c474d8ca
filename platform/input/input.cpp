/*
 * Turns queued device events into one pointer state per frame and hides presses that overlays own.
 * beginFrame replays the queue into raw_, so it has to run before a frame's readers; what is
 * queued later waits for the next frame. Queries then filter raw_ through two sets of marks:
 * primaryTaken_ and takenFingers_ hide presses from game code, screenPrimary_ and screenFingers_
 * hide them from raw(). The queries refresh these marks first, which is why const methods change
 * mutable members.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/os/cursor.h"
#include "platform/scene/component.h"

namespace platform {

const Touch* PointerState::touch(int fingerId) const {
  for (auto& t : touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void Input::queuePointerMove(Vec2 screen) { queue_.push_back({Event::Kind::Move, screen}); }
void Input::queuePointerButton(bool down) { queue_.push_back({Event::Kind::Button, raw_.position, down}); }
void Input::queueTouch(int fingerId, TouchPhase phase, Vec2 screen) {
  queue_.push_back({Event::Kind::Touch, screen, false, fingerId, phase});
}
void Input::setCursorVisible(bool on) {
  if (on == cursorVisible_) return;
  cursorVisible_ = on;
  showSystemCursor(on);
}

void Input::queueKey() { queue_.push_back({Event::Kind::Key, {}}); }

void Input::beginFrame() {
  // raw_.held still has last frame's value here, so the taken marks outlive the frame of the
  // release and are dropped one frame later. Game code therefore does not see the release of a
  // taken press.
  raw_.pressed = raw_.released = keyThisFrame_ = false;
  // The press an overlay had ended last frame: the next one is free again.
  if (!raw_.held) primaryTaken_ = screenPrimary_ = false;
  // Touches that ended last frame are gone; the rest stand still until they move.
  auto& touches = raw_.touches;
  std::erase_if(touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches) t.phase = TouchPhase::Stationary;
  for (auto& e : queue_) {
    switch (e.kind) {
      case Event::Kind::Move:
        raw_.position = e.position;
        break;
      case Event::Kind::Button:
        // Comparing with held ignores a repeated down or up. A press and release queued in the
        // same frame set both flags and leave held false.
        if (e.down && !raw_.held) raw_.pressed = true;
        if (!e.down && raw_.held) raw_.released = true;
        raw_.held = e.down;
        break;
      case Event::Kind::Key:
        keyThisFrame_ = true;
        break;
      case Event::Kind::Touch: {
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
        // A finger has one entry at most: a new Began reuses the one it has, and a Moved from a
        // finger not listed starts a touch as Began.
        if (e.phase == TouchPhase::Began || it == touches.end()) {
          // A new press of this finger: whatever an overlay had of it is over.
          std::erase(takenFingers_, e.finger);
          std::erase(screenFingers_, e.finger);
          if (it == touches.end())
            touches.push_back({e.finger, e.position, TouchPhase::Began});
          else
            *it = {e.finger, e.position, TouchPhase::Began};
        } else {
          // Ended and Canceled replace even a Began from this frame: the next beginFrame erases
          // touches by those two phases, so a kept Began would leave the finger listed.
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
  // A finger that ended this frame is still in raw_.touches, so its mark holds until the frame
  // after.
  std::erase_if(takenFingers_, [&](int finger) { return raw_.touch(finger) == nullptr; });
  std::erase_if(screenFingers_, [&](int finger) { return raw_.touch(finger) == nullptr; });
  shownStale_ = true;
  std::erase_if(overlays_, [](const CompRef<Component>& o) { return !o; });
  // Frees the lists replaced during the last frame, so no reader may keep one across beginFrame.
  retiredTouches_.clear();
  visibleStale_ = true;
  takePressesIfOverlayOpen();
}

// --- Modal overlays --------------------------------------------------------------------------------

void Input::registerOverlay(const Component& overlay) {
  const CompRef<Component> ref(&overlay);
  if (std::find(overlays_.begin(), overlays_.end(), ref) == overlays_.end()) overlays_.push_back(ref);
}

bool Input::overlayOpen() const {
  if (screenOverlayOpen()) return true;
  for (auto& ref : overlays_)
    if (Component* c = ref.get(); c && c->isActiveAndEnabled()) return true;
  return false;
}

// The screen overlay is a function, not a component, so this can be empty while overlayOpen() is
// true.
std::vector<Component*> Input::openOverlays() const {
  std::vector<Component*> out;
  for (auto& ref : overlays_)
    if (Component* c = ref.get(); c && c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

// A press the screen overlay takes gets both sets of marks, since overlayOpen() counts that
// overlay as well. One taken by a component overlay gets only the game-side marks, so that
// overlay's controls still find it in raw().
void Input::takePressesIfOverlayOpen() const {
  takePressesForScreenOverlay();
  if ((overlays_.empty() && !screenOverlay_) || !overlayOpen()) return;
  // `released` counts too: held is already false on that frame, and the release would otherwise
  // reach game code.
  if (raw_.held || raw_.pressed || raw_.released) primaryTaken_ = true;
  for (auto& t : raw_.touches)
    if (!fingerTaken(t.fingerId)) {
      takenFingers_.push_back(t.fingerId);
      visibleStale_ = true;
    }
}

// --- The screen overlay ----------------------------------------------------------------------------

void Input::setScreenOverlay(std::function<bool()> isOpen) { screenOverlay_ = std::move(isOpen); }

void Input::takePressesForScreenOverlay() const {
  if (!screenOverlayOpen()) return;
  if (!screenPrimary_ && (raw_.held || raw_.pressed || raw_.released)) {
    screenPrimary_ = true;
    shownStale_ = true;
  }
  for (auto& t : raw_.touches)
    if (std::find(screenFingers_.begin(), screenFingers_.end(), t.fingerId) == screenFingers_.end()) {
      screenFingers_.push_back(t.fingerId);
      shownStale_ = true;
    }
}

const PointerState& Input::raw() const {
  if (!screenOverlay_) return raw_;
  takePressesIfOverlayOpen();
  // With nothing taken, readers get raw_ itself. The marks outlast the overlay: a finger held as
  // it closes stays hidden, while one that lands afterwards is shown.
  if (!screenPrimary_ && screenFingers_.empty()) return raw_;
  if (shownStale_) {
    shownRaw_.position = raw_.position;
    shownRaw_.pressed = shownRaw_.released = shownRaw_.held = false;
    if (!screenPrimary_) {
      shownRaw_.pressed = raw_.pressed;
      shownRaw_.released = raw_.released;
      shownRaw_.held = raw_.held;
    }
    std::vector<Touch> kept;
    for (auto& t : raw_.touches)
      if (std::find(screenFingers_.begin(), screenFingers_.end(), t.fingerId) == screenFingers_.end())
        kept.push_back(t);
    // Swapped into a list kept until the next frame, as touches() does: a reader may be looping over it.
    if (!shownRaw_.touches.empty()) retiredTouches_.push_back(std::move(shownRaw_.touches));
    shownRaw_.touches = std::move(kept);
    shownStale_ = false;
  }
  return shownRaw_;
}

bool Input::primaryTaken() const {
  takePressesIfOverlayOpen();
  return primaryTaken_;
}

bool Input::touchTaken(int fingerId) const {
  takePressesIfOverlayOpen();
  return fingerTaken(fingerId);
}

bool Input::fingerTaken(int fingerId) const {
  return std::find(takenFingers_.begin(), takenFingers_.end(), fingerId) != takenFingers_.end();
}

const std::vector<Touch>& Input::touches() const {
  takePressesIfOverlayOpen();
  if (takenFingers_.empty()) return raw_.touches;
  if (visibleStale_) {
    // Moving hands over the buffer, so a loop over the old list keeps valid iterators. Refilling
    // it in place would change the elements under that loop.
    if (!visibleTouches_.empty()) retiredTouches_.push_back(std::move(visibleTouches_));
    visibleTouches_.clear();
    for (auto& t : raw_.touches)
      if (!fingerTaken(t.fingerId)) visibleTouches_.push_back(t);
    visibleStale_ = false;
  }
  return visibleTouches_;
}

// The result points into raw_.touches, which beginFrame edits, so it must not be kept past the
// frame.
const Touch* Input::touch(int fingerId) const {
  const Touch* t = raw_.touch(fingerId);
  if (!t) return nullptr;
  takePressesIfOverlayOpen();
  return fingerTaken(fingerId) ? nullptr : t;
}

}  // namespace platform
