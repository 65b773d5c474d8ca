// A locked item on a UI button: pressable while some network has a rewarded video ready, it shows one when
// pressed, and a Vidora video watched to the end unlocks the item for good (settings key: the object's
// name). While locked a press does nothing but offer the video: the button's own actions are held back
// until the unlock, and from then on the button works with them like any other.
#pragma once

#include <vector>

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

  // The button's content actions, held back while the item is locked.
  std::vector<platform::ButtonListener> heldActions_;
};
