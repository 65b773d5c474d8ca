// Moves its object with the pointer and springs it back to where it was pressed on release. On the brush
// ("brush_red") it also shows the brush while held and opens the selected nail's paint contact while dragged;
// its frame hook moves the brush next to a press while painting is on, and the brush's own frame hook picks
// the brush up in that same press, so a child paints by pressing where the paint should go.
#pragma once

#include "platform/core/math.h"
#include "platform/core/notification.h"
#include "platform/scene/component.h"

namespace platform {
class GameObject;
}

class Drag : public platform::Component {
 public:
  // Raised after the press, each drag and the release; nothing in the game subscribes.
  platform::Notification<> ActionDownEvent;
  platform::Notification<> ActionMoveEvent;
  platform::Notification<> ActionUpEvent;

  void onPointerDown() override;
  void onPointerDrag() override;
  void onPointerUp() override;
  void update() override;

  template <class B>
  static void describe(B& /*c*/) {}

 private:
  // The pointer's screen point at the depth screenPoint.z (never assigned: depth 0) as a world point.
  platform::Vec3 pointerWorldPoint() const;
  bool isBrush() const;
  // Switch the selected nail's paint contact (its mask collider) on or off.
  void setPaintContact(bool on) const;
  // The brush's sprite renderer and its tip's (a child) on or off; `context` names the step in error lines.
  void showBrush(bool on, const char* context) const;
  // Whether this frame's press landed on something the child can press (UI, a sprite button, a placed
  // decoration, another Drag object) rather than on the nail or beside it.
  bool pressIsOnAControl() const;
  // The brush, under the finger with its tip, becomes held by the press of this frame.
  void pickUpBrush();

  platform::Vec3 screenPoint;
  platform::Vec3 offset;
  // Picked up by a press that the pointer hooks did not bring (it landed beside the brush): the frame hook
  // drags and releases it.
  bool carried_ = false;
};
