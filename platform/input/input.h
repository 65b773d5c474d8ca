// Pointer, touch and key input. The driver queues events between frames; the frame applies them at its start.
// Screen points are pixels of the game view with the origin at the lower-left corner.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Events from the driver, applied at the start of the next frame in the order they came.
  void queuePointerMove(Vec2 screen);
  void queuePointerButton(bool down);
  void queueTouch(int fingerId, TouchPhase phase, Vec2 screen);
  void queueKey();

  // Apply queued events; called by the world at the start of a frame.
  void beginFrame();

  Vec2 pointerPosition() const { return pointer_; }
  bool pointerPressedThisFrame() const { return pressedThisFrame_; }
  bool pointerReleasedThisFrame() const { return releasedThisFrame_; }
  bool pointerHeld() const { return held_; }
  const std::vector<Touch>& touches() const { return touches_; }
  // The touch with this finger id, or nullptr.
  const Touch* touch(int fingerId) const;
  bool anyKeyPressedThisFrame() const { return keyThisFrame_; }

  void setCursorVisible(bool on) { cursorVisible_ = on; }
  bool cursorVisible() const { return cursorVisible_; }
  void setOrientation(DeviceOrientation o) { orientation_ = o; }
  DeviceOrientation orientation() const { return orientation_; }

 private:
  struct Event {
    enum class Kind { Move, Button, Touch, Key } kind;
    Vec2 position;
    bool down = false;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
  };
  std::vector<Event> queue_;
  Vec2 pointer_;
  bool held_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false, keyThisFrame_ = false;
  std::vector<Touch> touches_;
  bool cursorVisible_ = true;
  DeviceOrientation orientation_ = DeviceOrientation::LandscapeLeft;
};

}  // namespace platform
