/*
 * Moves an object with the pointer by storing, at the press, the offset between the two and adding
 * it back at each drag, so a drag relies on the press before it. Press and drag also make an
 * object tagged expressionMask the decoration controller's spin target. The release moves nothing.
 */
#include "interaction/drag_texture.h"

#include <string>

#include "decoration/decoration_scene_script.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

bool Drag_Texture::pointerWorldPoint(platform::Vec3* out) {
  const platform::Camera* camera = findMainCamera(world());
  if (!camera) {
    if (!reportedNoCamera_) {
      reportedNoCamera_ = true;
      platform::logError("\"" + gameObject().name() +
                         "\": Drag_Texture finds no main camera; it cannot follow the pointer");
    }
    // Here *out is left untouched, so callers must test the result before using the point.
    return false;
  }
  const platform::Vec2 screen = services().input().pointerPosition();
  *out = camera->screenToWorldPoint({screen.x, screen.y, screenPoint.z});
  return true;
}

void Drag_Texture::becomeSpinTargetIfExpression() {
  if (gameObject().tag() != "expressionMask") return;
  platform::logInfo("Inside");
  if (decorationSceneScript* controller = decorationSceneScript::instance.get()) {
    // The expression pressed or dragged last replaces the earlier target.
    controller->objectToBeRotated = &gameObject();
  } else if (!reportedNoController_) {
    reportedNoController_ = true;
    platform::logError("\"" + gameObject().name() + "\": Drag_Texture finds no decorationSceneScript to spin it");
  }
}

void Drag_Texture::onPointerDown() {
  platform::Vec3 pointer;
  // With the object at x 2 and the press at x 1.5 the offset is 0.5; a drag to x 3 then puts the
  // object at 3.5, so it does not jump to the finger.
  if (pointerWorldPoint(&pointer)) offset = gameObject().position() - pointer;
  if (ActionDownEvent.hasSubscribers()) ActionDownEvent.raise();
  becomeSpinTargetIfExpression();
}

void Drag_Texture::onPointerDrag() {
  platform::Vec3 pointer;
  if (pointerWorldPoint(&pointer)) gameObject().setPosition(pointer + offset);
  if (ActionMoveEvent.hasSubscribers()) ActionMoveEvent.raise();
  becomeSpinTargetIfExpression();
}

void Drag_Texture::onPointerUp() {
  if (ActionUpEvent.hasSubscribers()) ActionUpEvent.raise();
}
