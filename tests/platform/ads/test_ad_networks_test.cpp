// The test-mode ad networks: load answers after their latency, fill and reachability, Vidora readiness,
// the full-screen ad's results, banner visibility, and handlers that never reach a destroyed component.
#include "platform/ads/test_ad_networks.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

using platform::AdFormat;
using platform::AdNetworkId;
using platform::VidoraShowResult;

// Drives the test-mode ad networks with the engine's own clock and checks what they answer and
// when. A test sets fill, latency or reachability, creates an ad through one of the networks, adds
// handlers and then loads or shows it; load answers wait until frames have carried the clock to
// the due time. Results come back through the handlers, while requests(), fullScreen() and
// banners() let a test read the state kept by the networks. Time is counted in frames of 1/60 s.
class TestAdNetworksTest : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(1.0 / 60);
  }
  // The 0.5 rounds to the nearest frame, as the cast alone would cut off a product just under a
  // whole number: 2.9 s gives 174.5 and so 174 frames.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  platform::Engine engine{platform::EngineOptions{}};
  platform::TestAdNetworks& ads = engine.adNetworks();
};

struct LoadCase {
  bool fills;
  bool online;
  std::string failure;  // empty: it loads
};

// GoogleTest finds this by argument lookup and uses it to print a failing row instead of the raw
// bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << "fills " << c.fills << " online " << c.online; }

class LoadAnswerTest : public TestAdNetworksTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadAnswerTest, AnswersOneLatencyLaterNeverInTheCallingFrame) {
  const LoadCase& c = GetParam();
  ads.settings(AdNetworkId::Admob).fills = c.fills;
  ads.setOnline(c.online);
  auto ad = ads.admob().createInterstitial("test-interstitial");
  int loaded = 0;
  std::vector<std::string> failures;
  ad->OnAdLoaded.add(nullptr, [&] { ++loaded; });
  ad->OnAdFailedToLoad.add(nullptr, [&](const std::string& m) { failures.push_back(m); });
  ad->loadAd(platform::AdRequest{});
  // Asking for due answers by hand, before any frame, must not bring the answer early.
  ads.deliverDue();  // the calling frame: nothing yet
  // The latency is 1 s, or 60 frames: nothing by frame 59, the answer in the next.
  frames(59);
  EXPECT_EQ(loaded + failures.size(), 0u);
  frames(1);
  if (c.failure.empty()) {
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_TRUE(failures.empty());
  } else {
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_EQ(failures, std::vector<std::string>{c.failure});
  }
  // The request is recorded in every row, even when the load fails, and a plain AdRequest counts
  // as child-directed.
  ASSERT_EQ(ads.requests().size(), 1u);
  EXPECT_EQ(ads.requests()[0].format, AdFormat::Interstitial);
  EXPECT_TRUE(ads.requests()[0].childDirected);
}

// The last row fixes the order of the two causes: offline and without fill, the answer is the
// network error.
INSTANTIATE_TEST_SUITE_P(FillAndReachability, LoadAnswerTest,
                         ::testing::Values(LoadCase{true, true, ""}, LoadCase{false, true, "No fill"},
                                           LoadCase{true, false, "Network error"},
                                           LoadCase{false, false, "Network error"}));

TEST_F(TestAdNetworksTest, SlowLoadAnswersAtItsLatencyAndRecordsTheRequestTag) {
  ads.settings(AdNetworkId::FB).latency = 3;
  auto ad = ads.fb().createInterstitialAd("fb-test");
  int loaded = 0;
  ad->InterstitialAdDidLoad.add(nullptr, [&] { ++loaded; });
  ad->loadAd();
  ASSERT_TRUE(ads.nextDueTime().has_value());
  // No frame has run, so the clock is at 0 and the due time equals the latency.
  EXPECT_DOUBLE_EQ(*ads.nextDueTime(), 3.0);
  seconds(2.9);
  EXPECT_EQ(loaded, 0);
  seconds(0.1);
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(ads.nextDueTime().has_value());
  // FB tags the whole app: untagged until the game says so.
  ads.fb().setChildDirected(true);
  // The ad object is a temporary, yet the request is logged within the call. The tag is taken at
  // that moment: the earlier request keeps its untagged state.
  ads.fb().createInterstitialAd("fb-test")->loadAd();
  ASSERT_EQ(ads.requests().size(), 2u);
  EXPECT_FALSE(ads.requests()[0].childDirected);
  EXPECT_TRUE(ads.requests()[1].childDirected);
}

TEST_F(TestAdNetworksTest, SharedRewardedVideoJoinsALoadInFlight) {
  auto video = ads.admob().rewardBasedVideo();
  EXPECT_EQ(video, ads.admob().rewardBasedVideo());
  int loaded = 0;
  video->OnAdLoaded.add(nullptr, [&] { ++loaded; });
  video->loadAd(platform::AdRequest{}, "rewarded");
  frames(30);
  // Half a second into the first load: it starts no request of its own and gives no second answer.
  video->loadAd(platform::AdRequest{}, "rewarded");
  seconds(3);
  EXPECT_EQ(ads.requests().size(), 1u);
  EXPECT_EQ(loaded, 1);
}

TEST_F(TestAdNetworksTest, NoticeNeverReachesADestroyedOwner) {
  struct Listener : platform::Component {
    int* heard = nullptr;
  };
  auto& world = engine.world();
  auto& keep = world.createObject("keep").addComponent<Listener>();
  auto& gone = world.createObject("gone").addComponent<Listener>();
  int heardKeep = 0, heardGone = 0;
  keep.heard = &heardKeep;
  gone.heard = &heardGone;
  auto video = ads.admob().rewardBasedVideo();
  // Each handler reads through its component, so a call after destruction is a use after free.
  video->OnAdLoaded.add(&keep, [c = &keep] { ++*c->heard; });
  video->OnAdLoaded.add(&gone, [c = &gone] { ++*c->heard; });
  video->loadAd(platform::AdRequest{}, "rewarded");
  // The load is still on its way. The owner is freed a frame later, well before the answer at 1 s.
  world.destroy(gone.gameObject());
  frames(1);  // freed at the end of this frame
  seconds(1);
  EXPECT_EQ(heardKeep, 1);
  EXPECT_EQ(heardGone, 0);
  // The dead owner's handler is removed from the list, not just passed over.
  EXPECT_EQ(video->OnAdLoaded.handlerCount(), 1u);
}

TEST_F(TestAdNetworksTest, FbAdGoesSilentWhenItsRegisteredObjectGoes) {
  auto& holder = engine.world().createObject("holder");
  auto ad = ads.fb().createRewardedVideoAd("fb-rewarded");
  ad->registerGameObject(&holder);
  int loaded = 0;
  // This handler has no owner, so its silence can come only from the registered object being
  // destroyed.
  ad->RewardedVideoAdDidLoad.add(nullptr, [&] { ++loaded; });
  ad->loadAd();
  engine.world().destroy(holder);
  seconds(2);
  EXPECT_EQ(loaded, 0);
}

TEST_F(TestAdNetworksTest, VidoraTurnsReadyOneLatencyAfterInitialisationAndAfterEachShow) {
  const std::string placement = "rewardedVideo";
  EXPECT_FALSE(ads.vidora().isReady(placement));
  EXPECT_EQ(ads.vidora().getPlacementContent(placement), nullptr);
  ads.vidora().initialize("vidora-test", true);
  seconds(0.9);
  EXPECT_FALSE(ads.vidora().isReady(placement));
  seconds(0.1);
  EXPECT_TRUE(ads.vidora().isReady(placement));
  // Reachability is read when isReady() is asked, so readiness drops and returns without a new
  // fetch.
  ads.setOnline(false);
  EXPECT_FALSE(ads.vidora().isReady(placement));
  ads.setOnline(true);
  ads.vidora().show(placement);
  EXPECT_FALSE(ads.vidora().isReady(placement));  // playing
  // The video ends at 5 s. The next fetch counts from the start of the show, so it is ready at 5.1
  // s; counted from the close it would take until about 6 s.
  seconds(5.1);                                   // closed by itself at its end
  EXPECT_FALSE(ads.fullScreen().has_value());
  EXPECT_TRUE(ads.vidora().isReady(placement));  // one latency after the show had passed long ago
  ads.settings(AdNetworkId::Vidora).fills = false;
  EXPECT_FALSE(ads.vidora().isReady(placement));
  EXPECT_EQ(ads.requests().size(), 2u);  // the fetch at initialisation and after the show
}

struct ShowCase {
  bool showFails;
  double closeAfter;  // seconds; negative: left to close by itself
  VidoraShowResult result;
};

void PrintTo(const ShowCase& c, std::ostream* os) { *os << "fails " << c.showFails << " close after " << c.closeAfter; }

class VideoResultTest : public TestAdNetworksTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(VideoResultTest, ClosingDecidesTheResult) {
  const ShowCase& c = GetParam();
  ads.settings(AdNetworkId::Vidora).showFails = c.showFails;
  // Rows with a close time close the ad themselves, so closing by itself is turned off for them.
  ads.setAutoClose(c.closeAfter < 0);
  ads.vidora().initialize("vidora-test", true);
  seconds(1);
  std::vector<VidoraShowResult> results;
  ads.vidora().show("rewardedVideo", {nullptr, [&](VidoraShowResult r) { results.push_back(r); }});
  EXPECT_TRUE(results.empty());  // never inside the call
  if (c.closeAfter >= 0) {
    seconds(c.closeAfter);
    ads.closeFullScreen();
  }
  seconds(6);
  EXPECT_EQ(results, std::vector<VidoraShowResult>{c.result});
  EXPECT_FALSE(ads.fullScreen().has_value());
}

// Closing at 2 s of a 5 s video skips it, at 5 s or by itself finishes it; a failing show reports
// Failed.
INSTANTIATE_TEST_SUITE_P(Results, VideoResultTest,
                         ::testing::Values(ShowCase{false, 2, VidoraShowResult::Skipped},
                                           ShowCase{false, 5, VidoraShowResult::Finished},
                                           ShowCase{false, -1, VidoraShowResult::Finished},
                                           ShowCase{true, -1, VidoraShowResult::Failed}));

TEST_F(TestAdNetworksTest, OneFullScreenAdAtATimeAndInterstitialsCloseAfterTwoSeconds) {
  auto a = ads.admob().createInterstitial("a");
  auto b = ads.admob().createInterstitial("b");
  int closed = 0;
  a->OnAdClosed.add(nullptr, [&] { ++closed; });
  a->loadAd(platform::AdRequest{});
  b->loadAd(platform::AdRequest{});
  seconds(1);
  a->show();
  b->show();  // refused while a is open
  EXPECT_TRUE(b->isLoaded());
  ASSERT_TRUE(ads.fullScreen().has_value());
  EXPECT_EQ(ads.fullScreen()->network, AdNetworkId::Admob);
  EXPECT_EQ(ads.fullScreen()->kind, AdFormat::Interstitial);
  seconds(1.9);
  EXPECT_EQ(closed, 0);
  seconds(0.2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ads.fullScreen().has_value());
}

TEST_F(TestAdNetworksTest, BannersShowByThemselvesUnlessHiddenAndFbOnlyWhenToldTo) {
  auto hidden = ads.admob().createBannerView("b", platform::AdmobAdSize::Banner, platform::AdmobAdPosition::TopLeft);
  hidden->loadAd(platform::AdRequest{});
  // Hidden before the load has answered; the answer must not bring it into view.
  hidden->hide();
  auto shown = ads.admob().createBannerView("b", platform::AdmobAdSize::SmartBanner, platform::AdmobAdPosition::Bottom);
  shown->loadAd(platform::AdRequest{});
  auto fb = ads.fb().createAdView("fb", platform::FbAdSize::BANNER_HEIGHT_50);
  fb->loadAd();
  seconds(1);
  auto banners = ads.banners();
  // The list follows creation order: hidden, shown, fb.
  ASSERT_EQ(banners.size(), 3u);
  EXPECT_EQ(banners[0].position, "TopLeft");
  EXPECT_FALSE(banners[0].visible);
  EXPECT_EQ(banners[1].position, "BottomSmart");
  EXPECT_EQ(banners[1].size, "smart");
  EXPECT_TRUE(banners[1].visible);
  EXPECT_FALSE(banners[2].visible);
  fb->show(platform::FbAdPosition::BOTTOM);
  // The earlier list is a copy and would still show the old state, so it is fetched again.
  banners = ads.banners();
  EXPECT_EQ(banners[2].position, "BOTTOM");
  EXPECT_EQ(banners[2].size, "height50");
  EXPECT_TRUE(banners[2].visible);
  fb->dispose();
  EXPECT_EQ(ads.banners().size(), 2u);
}

TEST_F(TestAdNetworksTest, AnAdKeptPastItsEngineDoesNothing) {
  std::shared_ptr<platform::AdmobInterstitial> kept;
  {
    platform::Engine other{platform::EngineOptions{}};
    kept = other.adNetworks().admob().createInterstitial("x");
  }
  // Its engine is gone while the fixture's is alive: the load must neither crash nor be logged
  // there.
  kept->loadAd(platform::AdRequest{});
  kept->show();
  EXPECT_FALSE(kept->isLoaded());
  EXPECT_TRUE(ads.requests().empty());
}

}  // namespace
