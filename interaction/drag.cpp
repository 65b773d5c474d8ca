#include "interaction/drag.h"

#include <string>

#include "decoration/decoration_scene_script.h"
#include "decoration/operation.h"
#include "flow/game_manager.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

constexpr const char* kBrush = "brush_red";
// Taps at or below this world y are on the tool panels and leave the brush alone.
constexpr float kLowestTapY = -2.01f;
// Where the brush goes relative to a tap, so its tip sits under the finger.
constexpr float kBrushDx = -2.29f;
constexpr float kBrushDy = 1.35f;

}  // namespace

platform::Vec3 Drag::pointerWorldPoint() const {
  const platform::Camera* cam = findMainCamera(world());
  if (!cam) {
    platform::logError("Drag on \"" + gameObject().name() + "\": no main camera to place the pointer");
    return gameObject().position();
  }
  const platform::Vec2 screen = services().input().pointerPosition();
  return cam->screenToWorldPoint({screen.x, screen.y, screenPoint.z});
}

bool Drag::isBrush() const { return gameObject().name() == kBrush; }

void Drag::setPaintContact(bool on) const {
  const decorationSceneScript* controller = decorationSceneScript::instance.get();
  if (!controller) {
    platform::logError("Drag on \"brush_red\": no decoration controller to find the selected nail's mask collider");
    return;
  }
  const decoration::Operation op{*controller, on ? "Drag (brush drag)" : "Drag (brush release)"};
  const int nail = GameManager::Instance().selectedNailNumber;
  op.setEnabled<platform::BoxCollider>(op.objectAt(controller->maskColliders, nail, "maskColliders"), on,
                                       "maskColliders");
}

void Drag::onPointerDown() {
  GameManager::Instance().is_old_position = gameObject().position();
  offset = gameObject().position() - pointerWorldPoint();
  if (ActionDownEvent.hasSubscribers()) ActionDownEvent.raise();
  if (isBrush()) {
    if (auto* r = gameObject().getComponent<platform::SpriteRenderer>())
      r->setEnabled(true);
    else
      platform::logError("Drag (brush press): \"brush_red\" has no SpriteRenderer");
  }
}

void Drag::onPointerDrag() {
  gameObject().setPosition(pointerWorldPoint() + offset);
  if (ActionMoveEvent.hasSubscribers()) ActionMoveEvent.raise();
  if (isBrush()) setPaintContact(true);
}

void Drag::onPointerUp() {
  gameObject().setPosition(GameManager::Instance().is_old_position);
  if (ActionUpEvent.hasSubscribers()) ActionUpEvent.raise();
  if (isBrush()) {
    setPaintContact(false);
    if (auto* r = gameObject().getComponent<platform::SpriteRenderer>())
      r->setEnabled(false);
    else
      platform::logError("Drag (brush release): \"brush_red\" has no SpriteRenderer");
  }
}

void Drag::update() {
  if (!GameManager::Instance().paintingFlag || !services().input().pointerPressedThisFrame()) return;
  const platform::Vec3 p = pointerWorldPoint();
  if (!(p.y > kLowestTapY)) return;
  platform::GameObject* brush = world().find(kBrush);
  if (!brush) {
    platform::logError("Drag (tap): no active object named \"brush_red\"");
    return;
  }
  brush->setLocalPosition({p.x + kBrushDx, p.y + kBrushDy, 0});
}
