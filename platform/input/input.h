// Pointer, touch and key input. The driver queues events between frames; the frame applies them at its start.
// Screen points are pixels of the game view with the origin at the lower-left corner.
//
// Modal overlays (a dialog, a gate, a full-screen ad) own the pointer while they are open: game code, which
// reads the pointer through the accessors below, then sees no press, hold or release and no touch, and a
// press that an overlay was open for stays hidden until it is released, even if the overlay closes first.
// A press in progress when an overlay opens is taken from the game the same way. The overlay's own controls
// read `raw()`.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/handle.h"

namespace platform {

class Component;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

// The pointer and the touches of this frame as the device reported them.
struct PointerState {
  Vec2 position;
  bool pressed = false, released = false, held = false;
  std::vector<Touch> touches;

  // The touch with this finger id, or nullptr.
  const Touch* touch(int fingerId) const;
};

class Input {
 public:
  // Events from the driver, applied at the start of the next frame in the order they came.
  void queuePointerMove(Vec2 screen);
  void queuePointerButton(bool down);
  void queueTouch(int fingerId, TouchPhase phase, Vec2 screen);
  void queueKey();

  // Apply queued events; called by the engine at the start of a frame.
  void beginFrame();

  // The pointer as game code sees it (nothing while an overlay owns it); the position is always the real one.
  Vec2 pointerPosition() const { return raw_.position; }
  bool pointerPressedThisFrame() const { return raw_.pressed && !primaryTaken(); }
  bool pointerReleasedThisFrame() const { return raw_.released && !primaryTaken(); }
  bool pointerHeld() const { return raw_.held && !primaryTaken(); }
  // The touches game code sees; the list stays valid until the next frame starts.
  const std::vector<Touch>& touches() const;
  // The touch with this finger id that game code sees, or nullptr.
  const Touch* touch(int fingerId) const;
  bool anyKeyPressedThisFrame() const { return keyThisFrame_; }

  // The pointer as it is, for the controls of an open modal overlay (but see setScreenOverlay).
  const PointerState& raw() const;
  // Whether the pointer's press, or this finger's, belongs to an overlay now (until it is lifted). A control
  // that was following it sees it end without a release, and should let go without acting.
  bool pointerTaken() const { return primaryTaken(); }
  bool touchTaken(int fingerId) const;

  // A modal overlay's marker registers once, when it is created; it is open while it is active and enabled.
  void registerOverlay(const Component& overlay);
  bool overlayOpen() const;
  // The open overlays, in the order they registered.
  std::vector<Component*> openOverlays() const;

  // An overlay the platform draws itself above everything (a full-screen test ad), open while `isOpen`
  // says so. It counts as an open overlay for game code, and raw() hides from the overlays below it, too,
  // every press it was open for (until lifted); its own close control reads device().
  void setScreenOverlay(std::function<bool()> isOpen);
  bool screenOverlayOpen() const { return screenOverlay_ && screenOverlay_(); }
  // The pointer as the device reported it, for the screen overlay's own control.
  const PointerState& device() const { return raw_; }

  // The mouse pointer over the window; hiding it hides the system's pointer too when a window is open.
  void setCursorVisible(bool on);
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
  // While an overlay is open, every press in progress becomes the overlay's (for the rest of that press).
  void takePressesIfOverlayOpen() const;
  bool primaryTaken() const;
  bool fingerTaken(int fingerId) const;
  // While the screen overlay is open, every press in progress becomes its own (for the rest of that press).
  void takePressesForScreenOverlay() const;

  std::vector<Event> queue_;
  PointerState raw_;
  bool keyThisFrame_ = false;
  std::vector<CompRef<Component>> overlays_;
  // Presses that belong to an overlay. Marked from const readers too: an overlay may open at any point of
  // the frame, and the first reader after that takes what is held.
  mutable bool primaryTaken_ = false;
  mutable std::vector<int> takenFingers_;
  // The touches game code sees, rebuilt when the taken ones change; replaced lists live until the next
  // frame so that a reader's loop over them stays valid.
  mutable std::vector<Touch> visibleTouches_;
  mutable std::vector<std::vector<Touch>> retiredTouches_;
  mutable bool visibleStale_ = true;
  std::function<bool()> screenOverlay_;
  // Presses the screen overlay took, and raw() without them; rebuilt only when those change, so that a
  // reader's loop over its touches stays valid.
  mutable bool screenPrimary_ = false;
  mutable std::vector<int> screenFingers_;
  mutable PointerState shownRaw_;
  mutable bool shownStale_ = true;
  bool cursorVisible_ = true;
  DeviceOrientation orientation_ = DeviceOrientation::LandscapeLeft;
};

}  // namespace platform
