#include "flow/bg_sound_script.h"

#include "platform/scene/world.h"

void BgSoundScript::awake() {
  // Coming back to the menu loads a second music object: the one already playing stays, this copy goes
  // before its music starts (keep this component ahead of the audio source on the object).
  for (auto* other : world().activeComponents<BgSoundScript>()) {
    if (other != this && other->gameObject().scene() == platform::kPersistentScene) {
      world().destroyNow(gameObject());
      return;
    }
  }
}

void BgSoundScript::start() { gameObject().keepAcrossLoads(); }
