#include "interaction/drag.h"

#include <string>

#include "decoration/decoration_scene_script.h"
#include "decoration/operation.h"
#include "flow/game_manager.h"
#include "interaction/drag_texture.h"
#include "interaction/pixkit_button.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_input.h"

namespace {

constexpr const char* kBrush = "brush_red";
// Taps at or below this world y are on the tool panels and leave the brush alone.
constexpr float kLowestTapY = -2.01f;
// Where the brush goes relative to a tap, so its tip sits under the finger.
constexpr float kBrushDx = -2.29f;
constexpr float kBrushDy = 1.35f;

template <class T>
bool hasEnabled(const platform::GameObject& o) {
  const T* c = o.getComponent<T>();
  return c && c->enabled();
}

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

void Drag::showBrush(bool on, const char* context) const {
  if (auto* r = gameObject().getComponent<platform::SpriteRenderer>())
    r->setEnabled(on);
  else
    platform::logError(std::string(context) + ": \"brush_red\" has no SpriteRenderer");
  // The tip that shows the polish colour is a child drawn with the brush.
  for (const platform::ObjectRef& child : gameObject().children())
    if (const platform::GameObject* c = child.get())
      if (auto* r = c->getComponent<platform::SpriteRenderer>()) r->setEnabled(on);
}

void Drag::onPointerDown() {
  GameManager::Instance().is_old_position = gameObject().position();
  offset = gameObject().position() - pointerWorldPoint();
  if (ActionDownEvent.hasSubscribers()) ActionDownEvent.raise();
  if (isBrush()) showBrush(true, "Drag (brush press)");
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
    showBrush(false, "Drag (brush release)");
  }
}

bool Drag::pressIsOnAControl() const {
  const platform::Vec2 screen = services().input().pointerPosition();
  if (platform::pointerOverUi(world(), screen)) return true;
  const platform::Camera* cam = findMainCamera(world());
  if (!cam) return false;
  // The collider the press reaches is the nearest one, as for the pointer hooks.
  const auto hit = services().physics().raycast(world(), cam->screenPointToRay(screen));
  if (!hit) return false;
  const platform::GameObject& o = hit->collider->gameObject();
  if (o.name() == kBrush) return false;
  if (hasEnabled<Drag_Texture>(o) || hasEnabled<Drag>(o)) return true;
  // Switched-off buttons count too (a dimmed hand button, the other nails while zoomed); the zoomed nail's
  // own collider is off, so a press on it reaches its paint dots.
  return o.getComponent<PixkitButton>() != nullptr;
}

void Drag::pickUpBrush() {
  // Painting is on while the brush can be pressed: its collider is on from the polish choice until the
  // polish panel is left.
  const auto* collider = gameObject().getComponent<platform::BoxCollider>();
  if (!collider || !collider->isActiveAndEnabled()) return;
  const platform::Input& input = services().input();
  if (services().physics().pressedCollider(world()) == collider) {
    // Pressed on the brush itself: its hooks drag it, from here, with the tip under the finger.
    GameManager::Instance().is_old_position = gameObject().position();
    offset = gameObject().position() - pointerWorldPoint();
  } else {
    onPointerDown();
    carried_ = true;
  }
  // The press is also the stroke's first drag: the spot pressed takes paint.
  setPaintContact(true);
  if (!input.pointerHeld()) {  // pressed and lifted within one frame
    carried_ = false;
    onPointerUp();
  }
}

void Drag::update() {
  const platform::Input& input = services().input();
  if (carried_) {
    if (input.pointerHeld() && !input.pointerReleasedThisFrame()) {
      onPointerDrag();
    } else {
      carried_ = false;
      onPointerUp();
    }
  }
  if (!GameManager::Instance().paintingFlag || !input.pointerPressedThisFrame()) return;
  const platform::Vec3 p = pointerWorldPoint();
  if (!(p.y > kLowestTapY)) return;
  // A press meant for a control leaves the brush where it is.
  if (pressIsOnAControl()) return;
  platform::GameObject* brush = world().find(kBrush);
  if (!brush) {
    platform::logError("Drag (tap): no active object named \"brush_red\"");
    return;
  }
  brush->setLocalPosition({p.x + kBrushDx, p.y + kBrushDy, 0});
  if (isBrush()) pickUpBrush();
}
