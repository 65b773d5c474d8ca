/*
 * Turns touches and pointer clicks on the object's collider into one press at a time, run as a
 * coroutine. update looks for the start of a press and passes the finger to handlePress, which
 * polls heldPosition and hitsOwnCollider frame by frame until the release and decides whether the
 * press completes. buttonDown stays raised meanwhile and keeps update from starting a second
 * press. start has to run before the first press, since it resolves the frame ids and adds a
 * missing collider. Dimming runs beside all this in its own endless coroutine, started in awake.
 */
#include "interaction/pixkit_button.h"

#include "platform/audio/audio_source.h"
#include "platform/content/calls_by_name.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"

using platform::Vec2;
using platform::Vec3;

platform::Camera* PixkitButton::camera() const {
  if (auto* cam = viewCamera.get()) return cam;
  return findMainCamera(world());
}

void PixkitButton::awake() {
  if (dimWhenDisabled) startSequence(keepLookInStep());
}

void PixkitButton::start() {
  // An assigned camera wins; otherwise the nearest one on this object or its ancestors is taken,
  // and the main camera last.
  if (!viewCamera) {
    for (auto* o = &gameObject(); o; o = o->parent())
      if (auto* cam = o->getComponent<platform::Camera>()) {
        viewCamera = cam;
        break;
      }
    if (!viewCamera) viewCamera = findMainCamera(world());
  }
  sprite = gameObject().getComponent<platform::SpriteFrames>();
  if (auto* frames = sprite.get()) {
    buttonDownSpriteId = frames->frameId(buttonDownSprite);
    buttonUpSpriteId = frames->frameId(buttonUpSprite);
    buttonPressedSpriteId = frames->frameId(buttonPressedSprite);
  }
  // hitsOwnCollider fails without a collider, so one is added and fitted to the sprite; a collider
  // that is already there keeps its own size.
  if (!gameObject().getComponent<platform::BoxCollider>()) {
    auto& collider = gameObject().addComponent<platform::BoxCollider>();
    if (auto* renderer = gameObject().getComponent<platform::SpriteRenderer>(); renderer && renderer->sprite)
      collider.size = {renderer->sprite->width, renderer->sprite->height};
    collider.depth = 0.2f;
  }
  if ((buttonDownSound || buttonUpSound || buttonPressedSound) && !gameObject().getComponent<platform::AudioSource>())
    gameObject().addComponent<platform::AudioSource>();
}

bool PixkitButton::hitsOwnCollider(Vec2 screen, float* distance) const {
  auto* cam = camera();
  auto* own = gameObject().getComponent<platform::BoxCollider>();
  if (!cam || !own || !own->isActiveAndEnabled()) return false;
  const platform::Ray ray = cam->screenPointToRay(screen);
  // Only the ray's starting x and y are compared, so this relies on a camera that looks straight
  // along z.
  if (!own->containsPoint({ray.origin.x, ray.origin.y})) return false;
  const float d = own->nearZ() - ray.origin.z;
  // A negative distance means the collider's near face lies behind the point where the ray starts.
  if (d < 0) return false;
  if (distance) *distance = d;
  return true;
}

bool PixkitButton::pressStartsHere(Vec2 screen) const {
  float distance = 0;
  if (!hitsOwnCollider(screen, &distance)) return false;
  // Something in front of the button takes the press instead.
  const platform::Ray ray = camera()->screenPointToRay(screen);
  // Stopping 0.01 short keeps the button's own collider out of the cast: for a ray from z -10 and
  // a near face at -0.1, distance is 9.9 and the cast ends at 9.89.
  return services().physics().raycastAll(world(), ray, distance - 0.01f).empty();
}

void PixkitButton::update() {
  if (buttonDown) return;
  const auto& input = services().input();
  for (const auto& touch : input.touches()) {
    if (touch.phase == platform::TouchPhase::Began && pressStartsHere(touch.position)) {
      startSequence(handlePress(touch.fingerId));
      return;
    }
  }
  if (input.pointerPressedThisFrame() && pressStartsHere(input.pointerPosition()))
    startSequence(handlePress(kPointerFinger));
}

bool PixkitButton::heldPosition(int finger, Vec2* screen) const {
  const auto& input = services().input();
  if (finger == kPointerFinger) {
    *screen = input.pointerPosition();
    return input.pointerHeld();
  }
  const platform::Touch* t = input.touch(finger);
  if (!t || t->phase == platform::TouchPhase::Ended || t->phase == platform::TouchPhase::Canceled) return false;
  *screen = t->position;
  return true;
}

void PixkitButton::playSound(const platform::SoundRef& sound) {
  if (!sound) return;
  if (auto* source = gameObject().getComponent<platform::AudioSource>()) source->playOneShot(sound);
}

void PixkitButton::showFrame(int id) {
  if (auto* frames = sprite.get()) frames->showFrame(id);
}

void PixkitButton::scaleTo(Vec3 scale) { services().tweens().scale(gameObject(), scale.x, scale.y, scaleTime); }

platform::Sequence PixkitButton::keepLookInStep() {
  for (;;) {
    showResponsive(enabled());
    co_await platform::WaitFrame{};
  }
}

void PixkitButton::showResponsive(bool responds) {
  auto* renderer = gameObject().getComponent<platform::SpriteRenderer>();
  // Goes on only when the look is out of step: off but not yet dimmed, or on again but still
  // dimmed. This also keeps the tint from being multiplied in twice.
  if (!renderer || responds != dimmed_) return;
  if (!responds) {
    restColor_ = renderer->color;
    const platform::Color& t = disabledTint;
    renderer->color = {restColor_.r * t.r, restColor_.g * t.g, restColor_.b * t.b, restColor_.a * t.a};
    dimmedColor_ = renderer->color;
  } else if (renderer->color == dimmedColor_) {
    // Only undo our own tint: a colour that game code set meanwhile stays.
    renderer->color = restColor_;
  }
  dimmed_ = !responds;
}

// One press from contact to release. onButton remembers on which side of the collider's edge the
// finger was last seen, and only a press that ends with it true sends ActionUp and raises
// ButtonPressedEvent.
platform::Sequence PixkitButton::handlePress(int finger) {
  buttonDown = true;
  bool onButton = true;
  const Vec3 resting = gameObject().localScale();
  const Vec3 pressed = resting * targetScale;
  if (targetScale != 1) {
    scaleTo(pressed);
    // The finger may lift during this wait. The loop below is then skipped with onButton still
    // true, so a very quick tap counts as a full press.
    co_await platform::WaitSeconds{scaleTime};
  }
  playSound(buttonDownSound);
  showFrame(buttonDownSpriteId);
  if (auto* target = targetObject.get(); target && !ActionDown.empty()) sendMessage(*target, ActionDown);
  // The receiver of ActionDown may have destroyed this button, so nothing of it is used after
  // that.
  if (isDestroyed()) co_return;
  ButtonDownEvent.raise(*this);

  Vec2 screen;
  while (heldPosition(finger, &screen)) {
    const bool over = hitsOwnCollider(screen, nullptr);
    // Sound, frame and event belong to the crossing, not to the position, so they happen once each
    // time the finger slides off or back on.
    if (onButton && !over) {
      if (targetScale != 1) scaleTo(resting);
      playSound(buttonUpSound);
      showFrame(buttonUpSpriteId);
      ButtonUpEvent.raise(*this);
      onButton = false;
    } else if (!onButton && over) {
      if (targetScale != 1) scaleTo(pressed);
      playSound(buttonDownSound);
      showFrame(buttonDownSpriteId);
      ButtonDownEvent.raise(*this);
      onButton = true;
    }
    if (onButton) ButtonAutoFireEvent.raise(*this);
    co_await platform::WaitFrame{};
  }

  // A modal overlay that opened during the press took it: the button lets go without its up action.
  const auto& input = services().input();
  if (onButton && (finger == kPointerFinger ? input.pointerTaken() : input.touchTaken(finger))) {
    if (targetScale != 1) scaleTo(resting);
    playSound(buttonUpSound);
    showFrame(buttonUpSpriteId);
    ButtonUpEvent.raise(*this);
    onButton = false;
  }

  if (onButton) {
    if (targetScale != 1) scaleTo(resting);
    playSound(buttonPressedSound);
    showFrame(buttonPressedSpriteId);
    if (auto* target = targetObject.get(); target && !ActionUp.empty()) {
      // An item number of 0 means the action takes no argument; 3 calls ActionUp with 3.
      if (itemNumber != 0)
        sendMessage(*target, ActionUp, platform::CallArg::integer(itemNumber));
      else
        sendMessage(*target, ActionUp);
    }
    if (isDestroyed()) co_return;
    ButtonUpEvent.raise(*this);
    ButtonPressedEvent.raise(*this);
    // buttonDown stays up through this wait, so new presses are ignored for pressedWaitTime. With
    // the defaults, 0.3 s also outlasts the 0.05 s shrink, so the next press reads a settled
    // resting scale.
    if (gameObject().activeInHierarchy()) {
      co_await platform::WaitSeconds{pressedWaitTime};
      showFrame(buttonUpSpriteId);
    }
  }
  buttonDown = false;
}
