// The sprite layer's button: calls ActionDown on its target when pressed and ActionUp (with its item number
// when that is not 0) when the press completes on the button. Touches and the mouse both press it.
// A button whose content asks for it looks dimmed while its component is switched off, so a child can see
// that it will not respond.
#pragma once

#include <string>

#include "platform/content/assets.h"
#include "platform/core/math.h"
#include "platform/core/notification.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_frames.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class PixkitButton : public platform::Component {
 public:
  platform::CompRef<platform::Camera> viewCamera;
  std::string buttonDownSprite = "button_down";
  std::string buttonUpSprite = "button_up";
  std::string buttonPressedSprite = "button_up";
  int itemNumber = 0;
  int buttonDownSpriteId = -1;
  int buttonUpSpriteId = -1;
  int buttonPressedSpriteId = -1;
  platform::SoundRef buttonDownSound;
  platform::SoundRef buttonUpSound;
  platform::SoundRef buttonPressedSound;
  platform::ObjectRef targetObject;
  std::string ActionDown;
  std::string ActionUp;
  platform::Notification<PixkitButton&> ButtonPressedEvent;
  platform::Notification<PixkitButton&> ButtonAutoFireEvent;
  platform::Notification<PixkitButton&> ButtonDownEvent;
  platform::Notification<PixkitButton&> ButtonUpEvent;
  platform::CompRef<platform::SpriteFrames> sprite;
  bool buttonDown = false;
  float targetScale = 1.1f;
  float scaleTime = 0.05f;
  float pressedWaitTime = 0.3f;
  bool dimWhenDisabled = false;
  // Multiplies the sprite's own colour while the button is off.
  platform::Color disabledTint{0.62f, 0.6f, 0.66f, 0.6f};

  void awake() override;
  void start() override;
  void update() override;

  template <class B>
  static void describe(B& c) {
    c.field("viewCamera", &PixkitButton::viewCamera);
    c.field("buttonDownSprite", &PixkitButton::buttonDownSprite).field("buttonUpSprite", &PixkitButton::buttonUpSprite);
    c.field("buttonPressedSprite", &PixkitButton::buttonPressedSprite).field("itemNumber", &PixkitButton::itemNumber);
    c.field("buttonDownSound", &PixkitButton::buttonDownSound).field("buttonUpSound", &PixkitButton::buttonUpSound);
    c.field("buttonPressedSound", &PixkitButton::buttonPressedSound);
    c.field("targetObject", &PixkitButton::targetObject);
    c.field("ActionDown", &PixkitButton::ActionDown).field("ActionUp", &PixkitButton::ActionUp);
    c.field("targetScale", &PixkitButton::targetScale).field("scaleTime", &PixkitButton::scaleTime);
    c.field("pressedWaitTime", &PixkitButton::pressedWaitTime);
    c.field("dimWhenDisabled", &PixkitButton::dimWhenDisabled).field("disabledTint", &PixkitButton::disabledTint);
    c.binding("targetObject", &PixkitButton::targetObject, "ActionDown", &PixkitButton::ActionDown);
    c.binding("targetObject", &PixkitButton::targetObject, "ActionUp", &PixkitButton::ActionUp);
  }

 private:
  static constexpr int kPointerFinger = -1;
  platform::Camera* camera() const;
  // Whether a ray through the screen point hits this object's own collider, and how far along.
  bool hitsOwnCollider(platform::Vec2 screen, float* distance) const;
  // Own collider hit with nothing else in front of it.
  bool pressStartsHere(platform::Vec2 screen) const;
  // The held finger's (or the pointer's) position; false once it is lifted.
  bool heldPosition(int finger, platform::Vec2* screen) const;
  void playSound(const platform::SoundRef& sound);
  void showFrame(int id);
  void scaleTo(platform::Vec3 scale);
  platform::Sequence handlePress(int finger);
  // Runs for the button's whole life (sequences go on while the component is off): keeps the look in step
  // with whether the button responds.
  platform::Sequence keepLookInStep();
  void showResponsive(bool responds);

  bool dimmed_ = false;
  platform::Color restColor_;    // the colour before dimming
  platform::Color dimmedColor_;  // what dimming set; any other colour found later was set by someone else
};
