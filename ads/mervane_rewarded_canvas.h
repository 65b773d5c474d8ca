// A rewarded video offered from a dialog: a Vidora video watched to the end closes the dialog and adds 0.3
// to the gauge `timeOfCustomer`. Nothing is locked or remembered; the content binds the three operations.
#pragma once

#include "ads/rewarded_video_offer.h"
#include "platform/scene/handle.h"
#include "platform/ui/image.h"

class Mervane_Rewarded_Canvas : public RewardedVideoOffer {
 public:
  platform::ObjectRef dialogues;
  platform::CompRef<platform::Image> timeOfCustomer;

  void start() override;
  void update() override;
  // Opens the dialog.
  void clickOnAdButton();
  // Closes the dialog.
  void clickOnCRossButton();

  template <class B>
  static void describe(B& c) {
    c.field("dialogues", &Mervane_Rewarded_Canvas::dialogues)
        .field("timeOfCustomer", &Mervane_Rewarded_Canvas::timeOfCustomer);
    describeOffer(c);
    c.op("clickOnAdButton", &Mervane_Rewarded_Canvas::clickOnAdButton)
        .op("clickOnCRossButton", &Mervane_Rewarded_Canvas::clickOnCRossButton);
  }

 protected:
  void onVideoFinished() override;
};
