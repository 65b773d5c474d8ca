/*
 * Locks a sprite item behind a Vidora video. update() polls readiness and sets the icon to match,
 * onPointerDown() uses that stored answer to show either the video or a pop-up, and
 * HandleShowResult() unlocks on a finished video. An unlock is recorded under the object's name,
 * so start() can go straight to unlock() next time.
 */
#include "ads/mervane_rewaded_vieo_pixkit_final.h"

#include "ads/rewarded_unlocks.h"
#include "platform/anim/animator.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

// Null both for an empty reference and for an object without a sprite renderer, so callers need
// one check.
platform::SpriteRenderer* rendererOf(const platform::ObjectRef& o) {
  auto* object = o.get();
  return object ? object->getComponent<platform::SpriteRenderer>() : nullptr;
}

}  // namespace

void Mervane_Rewaded_vieo_Pixkit_final::start() {
  gameObjectRenderer = gameObject().getComponent<platform::SpriteRenderer>();
  myBoxCollider = gameObject().getComponent<platform::BoxCollider>();
  // Kept before update() can replace it with lockIcon.
  if (auto* icon = rendererOf(videoIcon)) videoIconSprite = icon->sprite;
  if (isUnlocked(services().settings(), gameObject().name())) unlock();
}

void Mervane_Rewaded_vieo_Pixkit_final::update() {
  // Without a collider readiness is not polled, so adAvailable keeps its last value.
  if (!myBoxCollider) return;
  adAvailable = services().ads().vidora().isReady(placementId);
  auto* icon = rendererOf(videoIcon);
  if (!adAvailable) {
    if (icon) icon->sprite = lockIcon;
    return;
  }
  if (icon) icon->sprite = videoIconSprite;
  // Not set back when the video stops being ready: the content's tint lasts only until the first ready frame.
  if (auto* r = gameObjectRenderer.get()) r->color = platform::Color{1, 1, 1, 1};
}

void Mervane_Rewaded_vieo_Pixkit_final::onPointerDown() {
  platform::logInfo("Clicked");
  // Decided by the latest frame's readiness; the network's result decides what follows.
  if (adAvailable) {
    services().ads().vidora().show(placementId, {this, [this](platform::VidoraShowResult r) { HandleShowResult(r); }});
    return;
  }
  auto* popUp = RewardedPopUp.get();
  auto* animator = popUp ? popUp->getComponent<platform::Animator>() : nullptr;
  if (!animator) return;
  // Enabled and reset before playing, so each press starts the pop-up from the beginning.
  animator->setEnabled(true);
  animator->reset();
  animator->play("RewardedPop");
}

void Mervane_Rewaded_vieo_Pixkit_final::HandleShowResult(platform::VidoraShowResult result) {
  // Only Finished unlocks; a failed or skipped video leaves the item locked and can be tried
  // again.
  switch (result) {
    case platform::VidoraShowResult::Failed:
      platform::logError("---------------------------------Video failed to show-------------------------------------");
      break;
    case platform::VidoraShowResult::Skipped:
      platform::logWarning(
          "------------------------Video was skipped - Do NOT reward the player-------------------------------");
      break;
    case platform::VidoraShowResult::Finished:
      platform::logInfo(
          "-----------------------------Video completed - Offer a reward to the player-----------------------");
      recordUnlock(services().settings(), gameObject().name());
      unlock();
      break;
  }
}

void Mervane_Rewaded_vieo_Pixkit_final::unlock() {
  world().destroy(*this);
  if (auto* r = gameObjectRenderer.get()) r->color = platform::Color{1, 1, 1, 1};
  if (auto* icon = videoIcon.get()) world().destroy(*icon);
  // Emptied so that a later look at the icon finds nothing instead of the object being destroyed.
  videoIcon = {};
  if (auto* collider = gameObject().getComponent<platform::BoxCollider>()) collider->setEnabled(true);
  // By its registered name: the sprite button lives in a layer above the ads.
  for (const auto& c : gameObject().components())
    if (c->typeName() == "PixkitButton" && !c->isDestroyed()) c->setEnabled(true);
}
