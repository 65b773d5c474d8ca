// The engine while a full-screen test ad is open: no pointer reaches the game (UI clicks, polling) for the
// rest of any press the ad was open for, a tap on the ad's close button is the player's close (Skipped or
// Finished as the video's time says), and sounds are paused until it closes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/ads/test_ad_networks.h"
#include "platform/audio/audio.h"
#include "platform/engine/test_ad_painter.h"
#include "platform/input/input.h"
#include "support/button_scene.h"

namespace {

using namespace platform;

class FullScreenAd : public ::testing::Test {
 protected:
  void SetUp() override {
    ads.setAutoClose(false);
    ads.vidora().initialize("test-game", true);
    frames(61);
    ASSERT_TRUE(ads.vidora().isReady("rewardedVideo"));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) s.engine.runFrame(1.0 / 60);
  }
  void openVideo() {
    ads.vidora().show("rewardedVideo", {nullptr, [this](VidoraShowResult r) { results.push_back(r); }});
    ASSERT_TRUE(ads.fullScreenOpen());
  }
  // The middle of the close button, as a screen point (y up).
  Vec2 closeButton() const {
    const SDL_Rect r = testAdCloseButton(s.engine.screenWidth(), s.engine.screenHeight());
    return {float(r.x + r.w / 2), float(s.engine.screenHeight() - (r.y + r.h / 2))};
  }

  testsupport::ButtonScene s;
  TestAdNetworks& ads = s.engine.adNetworks();
  Input& input = s.engine.input();
  std::vector<VidoraShowResult> results;
};

TEST_F(FullScreenAd, TheGameHearsNoPointerWhileOpenNorForTheRestOfThatPress) {
  const Vec2 centre{150, 100};
  openVideo();
  s.press(centre);
  EXPECT_FALSE(input.pointerPressedThisFrame());
  EXPECT_FALSE(input.raw().pressed) << "overlays below the ad do not hear it either";
  EXPECT_TRUE(input.device().pressed);
  input.queueTouch(3, TouchPhase::Began, centre);
  frames(1);
  EXPECT_TRUE(input.touches().empty());
  EXPECT_TRUE(input.raw().touches.empty());
  ASSERT_TRUE(ads.fullScreenOpen()) << "a tap away from the close button closes nothing";
  s.release(centre);
  EXPECT_EQ(s.clicks(), 0u);
  EXPECT_FALSE(input.pointerReleasedThisFrame());

  // A press held while the ad closes stays the ad's until it is lifted.
  s.press(centre);
  ads.closeFullScreen();
  frames(1);
  EXPECT_FALSE(input.pointerHeld());
  EXPECT_FALSE(input.raw().held);
  s.release(centre);
  EXPECT_EQ(s.clicks(), 0u);

  // Afterwards the game has the pointer back.
  input.queueTouch(3, TouchPhase::Ended, centre);
  frames(1);
  s.press(centre);
  s.release(centre);
  EXPECT_EQ(s.clicks(), 1u);
}

TEST_F(FullScreenAd, ATapOnTheCloseButtonIsThePlayersClose) {
  struct Case {
    double watchSeconds;
    VidoraShowResult want;
  };
  for (const Case c : {Case{1, VidoraShowResult::Skipped}, Case{5.1, VidoraShowResult::Finished}}) {
    SCOPED_TRACE(c.watchSeconds);
    results.clear();
    openVideo();
    frames(int(c.watchSeconds * 60));
    ASSERT_TRUE(ads.fullScreenOpen());
    s.press(closeButton());
    EXPECT_FALSE(ads.fullScreenOpen());
    s.release(closeButton());
    frames(2);
    EXPECT_EQ(s.clicks(), 0u);
    EXPECT_EQ(results, std::vector<VidoraShowResult>{c.want});
    frames(61);  // ready again
  }

  // By touch, an interstitial.
  auto interstitial = ads.admob().createInterstitial("i");
  int closed = 0;
  interstitial->OnAdClosed.add(nullptr, [&] { ++closed; });
  interstitial->loadAd(AdRequest{});
  frames(61);
  interstitial->show();
  ASSERT_TRUE(ads.fullScreenOpen());
  input.queueTouch(1, TouchPhase::Began, closeButton());
  frames(1);
  EXPECT_FALSE(ads.fullScreenOpen());
  input.queueTouch(1, TouchPhase::Ended, closeButton());
  frames(2);
  EXPECT_EQ(closed, 1);
}

TEST_F(FullScreenAd, SoundsPauseWhileOpenAndResumeWhenItCloses) {
  Audio& audio = s.engine.audio();
  frames(1);
  EXPECT_FALSE(audio.paused());
  openVideo();
  EXPECT_FALSE(audio.paused()) << "applied by the frame, not by the show";
  frames(1);
  EXPECT_TRUE(audio.paused());
  frames(120);
  EXPECT_TRUE(audio.paused());
  s.press(closeButton());
  EXPECT_FALSE(audio.paused());

  // Closing by itself at its end resumes them too.
  frames(61);
  ads.setAutoClose(true);
  openVideo();
  frames(1);
  EXPECT_TRUE(audio.paused());
  frames(5 * 60);
  EXPECT_FALSE(ads.fullScreenOpen());
  EXPECT_FALSE(audio.paused());
}

}  // namespace
