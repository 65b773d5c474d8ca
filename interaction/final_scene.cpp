/*
 * Tests a point against a fixed rectangle and, when it lies inside, plays a sound and copies a
 * mask object to that point. The two effects are independent: if one lacks its object, that is
 * logged once and the other still happens.
 */
#include "interaction/final_scene.h"

#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

// The treat's rectangle in world units.
constexpr float kMinX = -2.4f;
constexpr float kMaxX = 2.4f;
constexpr float kMinY = -1.91f;
constexpr float kMaxY = 0.0f;

}  // namespace

// A world given through stampInto comes first. Without one, world() is used only after slotId()
// shows that the component sits on an object; otherwise the result is null and callers must check
// it.
platform::World* FinalScene::scene() {
  if (scene_) return scene_;
  if (isDestroyed()) return nullptr;
  // On an object of its own (content may put one there), that object's scene.
  if (!slotId().isNull()) return &world();
  if (!reportedNoScene_) {
    reportedNoScene_ = true;
    platform::logError("FinalScene: no scene to stamp bites into");
  }
  return nullptr;
}

void FinalScene::AddMask(float x, float y) {
  platform::logInfo("Rect Start");
  // The point (0, -1) passes, while (0, 0) fails because y must be below kMaxY.
  if (y > kMinY && x < kMaxX && x > kMinX && y < kMaxY) {
    if (platform::World* w = scene()) {
      platform::GameObject* sound = w->find("eatingsound");
      auto* source = sound ? sound->getComponent<platform::AudioSource>() : nullptr;
      if (source)
        source->play();
      else if (!reportedNoSound_) {
        reportedNoSound_ = true;
        platform::logError("FinalScene: no active \"eatingsound\" with an AudioSource; bites are silent");
      }
      if (platform::GameObject* mask = w->find("DepthMask"))
        w->instantiate(*mask, {x, y, 0}, {0, 0, 0});
      else if (!reportedNoMask_) {
        reportedNoMask_ = true;
        platform::logError("FinalScene: no active \"DepthMask\" to copy; the tap leaves no bite");
      }
    }
    platform::logInfo("In To The Rect Start");
  }
  platform::logInfo("Rect End");
}
