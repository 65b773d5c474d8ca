/*
 * Turns each press into a world point and passes it to a FinalScene that it owns. That companion
 * sits on no scene object and so has no world of its own, which is why awake hands it this
 * component's world.
 */
#include "interaction/eat_script.h"

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

EatScript::EatScript() : fsScript(std::make_unique<FinalScene>()) {}

void EatScript::awake() { fsScript->stampInto(world()); }

void EatScript::onPointerDown() {
  const platform::Camera* cam = findMainCamera(world());
  if (cam) {
    const platform::Vec2 screen = services().input().pointerPosition();
    offset = cam->screenToWorldPoint({screen.x, screen.y, screenPoint.z});
    fsScript->AddMask(offset.x, offset.y);
  } else if (!reportedNoCamera_) {
    reportedNoCamera_ = true;
    platform::logError("EatScript on \"" + gameObject().name() + "\": no main camera to place the tap");
  }
  services().input().setCursorVisible(false);
  // Remembered so that onDestroy shows the cursor again only if a press here has hidden it.
  hidCursor_ = true;
  if (ActionDownEvent.hasSubscribers()) ActionDownEvent.raise();
}

void EatScript::onDestroy() {
  // The pointer hidden by a tap comes back with the end of the scene.
  if (hidCursor_) services().input().setCursorVisible(true);
}
