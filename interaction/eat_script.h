// The treat the child taps: each press becomes a world point that its FinalScene companion checks against
// the treat's rectangle (a bite inside). A press hides the mouse pointer; the pointer comes back when the
// scene ends, so a mouse player never loses it for the rest of the game.
#pragma once

#include <memory>

#include "interaction/final_scene.h"
#include "platform/core/math.h"
#include "platform/core/notification.h"
#include "platform/scene/component.h"

class EatScript : public platform::Component {
 private:
  // Only z is read: the depth of the pointer conversion, which nothing sets.
  platform::Vec3 screenPoint;
  platform::Vec3 offset;

 public:
  // Raised at the end of each press (Down only); nothing in the game subscribes.
  platform::Notification<> ActionDownEvent;
  platform::Notification<> ActionMoveEvent;
  platform::Notification<> ActionUpEvent;

 private:
  std::unique_ptr<FinalScene> fsScript;

 public:
  EatScript();

  void awake() override;
  void onPointerDown() override;
  void onDestroy() override;

  // The companion, for tests and the automation interface.
  const FinalScene& companion() const { return *fsScript; }

  // No content-set fields.
  template <class B>
  static void describe(B& /*c*/) {}

 private:
  bool hidCursor_ = false;
  bool reportedNoCamera_ = false;
};
