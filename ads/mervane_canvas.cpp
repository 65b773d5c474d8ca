/*
 * Ties a button to the readiness of a rewarded video and to a stored unlock. start() unlocks at
 * once if the unlock is on record, and otherwise adds the listener that asks for a video. Until
 * then update() refreshes button and icon each frame, and onVideoFinished() ends in the same
 * unlock().
 */
#include "ads/mervane_canvas.h"

#include "ads/rewarded_unlocks.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/image.h"

void Mervane_Canvas::start() {
  invoke("Initialize_Things", 1);
  myButton = gameObject().getComponent<platform::Button>();
  // Saved now because update() overwrites the image with lockIcon.
  if (auto* icon = videoIcon.get())
    if (auto* image = icon->getComponent<platform::Image>()) videoIconSprite = image->sprite;
  if (isUnlocked(services().settings(), gameObject().name())) {
    unlock();
    return;
  }
  if (auto* button = myButton.get()) {
    // Through a handle: a press after this component has gone does nothing.
    platform::CompRef<Mervane_Canvas> self = this;
    button->addListener([self] {
      if (auto* me = self.get(); me && !me->isDestroyed()) me->Show_Mediation_Rewarded_Ad();
    });
  }
}

void Mervane_Canvas::update() {
  if (!is_initialzed) return;
  auto* button = gameObject().getComponent<platform::Button>();
  if (button) button->interactable = is_Video_Loaded();
  if (auto* icon = videoIcon.get())
    if (auto* image = icon->getComponent<platform::Image>()) {
      const auto* mine = myButton.get();
      image->sprite = mine && mine->interactable ? videoIconSprite : lockIcon;
    }
  pollOffer();
}

void Mervane_Canvas::onVideoFinished() {
  // Keyed by object name, so objects sharing a name share the unlock.
  recordUnlock(services().settings(), gameObject().name());
  unlock();
}

void Mervane_Canvas::unlock() {
  // The button's own listeners from the content stay; only the ad listener this component added goes.
  if (auto* button = myButton.get()) button->removeAllListeners();
  world().destroy(*this);
  if (auto* icon = videoIcon.get()) world().destroy(*icon);
  // update() may have left the button off for want of a video.
  if (auto* button = myButton.get()) button->interactable = true;
}
