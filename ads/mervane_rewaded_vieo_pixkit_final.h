// A locked item drawn as a sprite: pressed while a Vidora video is ready it shows one, otherwise it plays
// the "RewardedPop" pop-up. A video watched to the end unlocks the item for good: it turns opaque white and
// its collider and sprite button take over.
#pragma once

#include <string>

#include "platform/ads/ad_networks.h"
#include "platform/content/assets.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class Mervane_Rewaded_vieo_Pixkit_final : public platform::Component {
 public:
  platform::CompRef<platform::SpriteRenderer> gameObjectRenderer;
  platform::CompRef<platform::BoxCollider> myBoxCollider;
  platform::SpriteRef lockIcon;
  platform::ObjectRef RewardedPopUp;
  platform::ObjectRef videoIcon;
  platform::SpriteRef videoIconSprite;
  std::string placementId = "rewardedVideo";
  bool adAvailable = false;

  void start() override;
  void update() override;
  void onPointerDown() override;
  // The Vidora result handler.
  void HandleShowResult(platform::VidoraShowResult result);

  template <class B>
  static void describe(B& c) {
    c.field("lockIcon", &Mervane_Rewaded_vieo_Pixkit_final::lockIcon)
        .field("RewardedPopUp", &Mervane_Rewaded_vieo_Pixkit_final::RewardedPopUp);
    c.field("videoIcon", &Mervane_Rewaded_vieo_Pixkit_final::videoIcon);
  }

 private:
  void unlock();
};
