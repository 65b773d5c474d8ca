// Moves its object with the pointer and springs it back to where it was pressed on release. On the brush
// ("brush_red") it also shows the brush while held and opens the selected nail's paint contact while dragged;
// its frame hook moves the brush next to a tap while painting is on.
#pragma once

#include "platform/core/math.h"
#include "platform/core/notification.h"
#include "platform/scene/component.h"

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

  platform::Vec3 screenPoint;
  platform::Vec3 offset;
};
