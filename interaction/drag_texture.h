// A decoration the player can move with the finger; it stays where it is dropped. A dragged expression
// becomes the object that the spin gesture and the size buttons act on.
#pragma once

#include "platform/core/math.h"
#include "platform/core/notification.h"
#include "platform/scene/component.h"

class Drag_Texture : public platform::Component {
 private:
  // Only z is read: the depth of the pointer conversion, which nothing sets.
  platform::Vec3 screenPoint;
  platform::Vec3 offset;

 public:
  platform::Notification<> ActionDownEvent;
  platform::Notification<> ActionMoveEvent;
  platform::Notification<> ActionUpEvent;

  void onPointerDown() override;
  void onPointerDrag() override;
  void onPointerUp() override;

  // No content-set fields.
  template <class B>
  static void describe(B&) {}

 private:
  // The pointer's world point, or false (with one error line) when the scene has no main camera.
  bool pointerWorldPoint(platform::Vec3* out);
  // An expression decoration becomes the spin and size target.
  void becomeSpinTargetIfExpression();
  bool reportedNoCamera_ = false;
  bool reportedNoController_ = false;
};
