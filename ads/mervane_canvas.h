// A locked item on a UI button: pressable while some network has a rewarded video ready, it shows one when
// pressed, and a Vidora video watched to the end unlocks the item for good (settings key: the object's
// name). Once unlocked the component and the video icon are gone and the button keeps its own actions.
#pragma once

#include "ads/rewarded_video_offer.h"
#include "platform/content/assets.h"
#include "platform/scene/handle.h"
#include "platform/ui/button.h"

class Mervane_Canvas : public RewardedVideoOffer {
 public:
  platform::CompRef<platform::Button> myButton;
  platform::ObjectRef videoIcon;
  platform::SpriteRef videoIconSprite;
  platform::SpriteRef lockIcon;

  void start() override;
  void update() override;

  template <class B>
  static void describe(B& c) {
    c.field("videoIcon", &Mervane_Canvas::videoIcon).field("lockIcon", &Mervane_Canvas::lockIcon);
    describeOffer(c);
  }

 protected:
  void onVideoFinished() override;

 private:
  void unlock();
};
