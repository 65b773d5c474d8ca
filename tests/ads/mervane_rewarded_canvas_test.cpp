// The rewarded offer dialog: a finished Vidora video closes the dialog and fills the gauge by 0.3, kept
// within 0 to 1; anything else leaves both as they were.
#include "ads/mervane_rewarded_canvas.h"

#include <gtest/gtest.h>

#include "app/game_registry.h"
#include "platform/ads/test_ad_networks.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "support/log_capture.h"

namespace {

using platform::AdNetworkId;

class MervaneRewardedCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registerPlatformTypes();
    game::registerGameTypes();
    // With the other two networks empty, a reward can only come from Vidora.
    ads.settings(AdNetworkId::Admob).fills = false;
    ads.settings(AdNetworkId::FB).fills = false;
    ads.vidora().initialize("vidora-test", true);
    dialog = &world.createObject("offerDialog");
    // The offer sits on a child of the dialog, so closing the dialog also deactivates the object
    // that holds it. The gauge is a separate root object and stays active.
    auto& watch = world.createObject("watchButton", dialog);
    button = &watch.addComponent<platform::Button>();
    gauge = &world.createObject("gauge").addComponent<platform::Image>();
    gauge->setFillAmount(0.5f);
    offer = &watch.addComponent<Mervane_Rewarded_Canvas>();
    offer->dialogues = dialog;
    offer->timeOfCustomer = gauge;
    // Gives the video time to load, so every test starts with one ready.
    seconds(1.1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(1.0 / 60);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  // Watch a video from the dialog; `skipAfter` < 0 lets it play to its end.
  void watch(double skipAfter = -1) {
    // Autoclose is set on each call, so a skipped watch cannot affect a later full one.
    ads.setAutoClose(skipAfter < 0);
    offer->Show_Mediation_Rewarded_Ad();
    if (skipAfter >= 0) {
      seconds(skipAfter);
      ads.closeFullScreen();
    }
    // Covers the rest of the video and its result. A second watch() also relies on another video
    // being ready by the end of this wait.
    seconds(6);
  }

  testsupport::LogCapture log;
  platform::Engine engine{platform::EngineOptions{}};
  platform::World& world = engine.world();
  platform::TestAdNetworks& ads = engine.adNetworks();
  platform::GameObject* dialog = nullptr;
  platform::Button* button = nullptr;
  platform::Image* gauge = nullptr;
  Mervane_Rewarded_Canvas* offer = nullptr;
};

// The gauge starts at 0.5, so the first video brings it to 0.8; the second would make 1.1 and is
// held at 1.0.
TEST_F(MervaneRewardedCanvasTest, FinishedVideosCloseTheDialogAndFillTheGaugeUpToFull) {
  EXPECT_TRUE(button->interactable);
  watch();
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.8f);
  watch();  // from a closed dialog it still fills
  EXPECT_FLOAT_EQ(gauge->fillAmount(), 1.0f);
}

TEST_F(MervaneRewardedCanvasTest, SkippedVideoLeavesTheDialogOpenAndTheGaugeAsItWas) {
  watch(2);
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.5f);
}

// The dialog starts open, hence close, open, close. The gauge check at the end shows that neither
// button pays a reward.
TEST_F(MervaneRewardedCanvasTest, OpenAndCloseOnlyMoveTheDialog) {
  offer->clickOnCRossButton();
  EXPECT_FALSE(dialog->activeSelf());
  offer->clickOnAdButton();
  EXPECT_TRUE(dialog->activeSelf());
  offer->clickOnCRossButton();
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.5f);
}

// A video was already loaded in SetUp, yet turning fills off makes the button unpressable within
// one frame: the component keeps checking availability instead of remembering the first answer.
TEST_F(MervaneRewardedCanvasTest, NotPressableWithoutAVideo) {
  ads.settings(AdNetworkId::Vidora).fills = false;
  frames(1);
  EXPECT_FALSE(button->interactable);
}

}  // namespace
