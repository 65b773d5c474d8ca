// The ad adapter: what its start hook asks for, the interstitials, the mediation chain, the shared rewarded
// video, failed loads and their backoff, going offline, and handlers of an adapter that is gone.
#include "ads/ads_manager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ads/ad_object_fixture.h"

namespace {

using platform::AdFormat;
using platform::AdNetworkId;

// Compared through countExactly, so each must equal the whole line the adapter logs, the "No fill"
// reason included. The rewarded line has its own prefix, which keeps its failures apart from those
// of the Admob interstitial.
const std::string kAdmobLoaded = "HandleAdLoaded event received";
const std::string kAdmobFailedNoFill = "HandleFailedToReceiveAd event received with message: No fill";
const std::string kFbLoaded = "Interstitial ad loaded.";
const std::string kFbFailedNoFill = "Interstitial ad failed to load with error: No fill";
const std::string kRewardedFailedNoFill = "HandleRewardBasedVideoFailedToLoad event received with message: No fill";

class AdsManagerTest : public testsupport::AdObjectTest {
 protected:
  // Counts requests sent since the engine was made, failed ones included, so a test that looks for
  // a new request compares with an earlier count.
  size_t requestsOf(AdNetworkId network, AdFormat format) const {
    size_t n = 0;
    for (const auto& r : ads.requests()) n += r.network == network && r.format == format ? 1 : 0;
    return n;
  }
};

TEST_F(AdsManagerTest, StartLoadsBothInterstitialsAndTheHiddenDefaultBannerAllChildDirected) {
  startAds();
  seconds(1);
  EXPECT_EQ(count(kAdmobLoaded), 1u);
  EXPECT_EQ(count(kFbLoaded), 1u);
  EXPECT_TRUE(adapter().isLoaded);
  EXPECT_FALSE(adapter().is_reward_loaded()) << "no rewarded video is requested at start";
  ASSERT_EQ(ads.banners().size(), 1u);
  EXPECT_FALSE(ads.banners()[0].visible);
  EXPECT_EQ(requestsOf(AdNetworkId::Admob, AdFormat::Interstitial), 1u);
  EXPECT_EQ(requestsOf(AdNetworkId::FB, AdFormat::Interstitial), 1u);
  EXPECT_EQ(requestsOf(AdNetworkId::Admob, AdFormat::Banner), 1u);
  // Vidora's video counts as a rewarded request. is_reward_loaded() above asks about the shared
  // Admob video, which has not been requested yet.
  EXPECT_EQ(requestsOf(AdNetworkId::Vidora, AdFormat::RewardedVideo), 1u);
  // And everything the game asks for afterwards.
  facade().ShowBanner(MervaneAds::TopLeft);
  facade().Show_Mediation_Banner(MervaneAds::TopSmart);
  adapter().Load_RewardBasedVideo();
  seconds(1);
  facade().Show_Mediation_Interstatial();
  seconds(3);
  // Four requests at start, two banners, the rewarded video and the FB interstitial that replaces
  // the shown one make eight.
  EXPECT_GE(ads.requests().size(), 8u);
  for (const auto& r : ads.requests()) EXPECT_TRUE(r.childDirected) << platform::adNetworkName(r.network);
}

struct ChainCase {
  bool fb, admob, vidora;  // which networks fill
  std::optional<AdNetworkId> shown;
};

// googletest finds this by argument lookup and prints the case in failure messages with it, so it
// has to stay in the namespace of its type.
void PrintTo(const ChainCase& c, std::ostream* os) {
  *os << "fb " << c.fb << " admob " << c.admob << " vidora " << c.vidora;
}

class MediationChainTest : public AdsManagerTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(MediationChainTest, ShowsTheFirstReadyOfFbAdmobVidora) {
  const ChainCase& c = GetParam();
  // The fill settings go in before startAds(), because the start hook already sends the loads they
  // decide.
  ads.settings(AdNetworkId::FB).fills = c.fb;
  ads.settings(AdNetworkId::Admob).fills = c.admob;
  ads.settings(AdNetworkId::Vidora).fills = c.vidora;
  startAds();
  seconds(1);
  facade().Show_Mediation_Interstatial();
  frames(1);
  const auto open = ads.fullScreen();
  ASSERT_EQ(open.has_value(), c.shown.has_value());
  if (!open) return;
  EXPECT_EQ(open->network, *c.shown);
  // Only with Admob filled is there a second interstitial to keep: the chain stops at FB and must
  // not use up the Admob one.
  if (*c.shown == AdNetworkId::FB && c.admob) {
    EXPECT_TRUE(AdsManager::interstitial->isLoaded()) << "the Admob one stays for the next call";
  }
}

INSTANTIATE_TEST_SUITE_P(Chain, MediationChainTest,
                         ::testing::Values(ChainCase{true, true, true, AdNetworkId::FB},
                                           ChainCase{false, true, true, AdNetworkId::Admob},
                                           ChainCase{false, false, true, AdNetworkId::Vidora},
                                           ChainCase{true, false, false, AdNetworkId::FB},
                                           ChainCase{false, false, false, std::nullopt}));

TEST_F(AdsManagerTest, AdmobInterstitialShowsOnlyWhenItsOwnAdIsLoadedAndReloadsASecondLater) {
  ads.settings(AdNetworkId::Admob).fills = false;
  startAds();
  seconds(1);
  // isLoaded is the flag of the FB interstitial. It has to be true here, or the empty screen below
  // would not prove that Show_Interstatial() leaves FB alone.
  ASSERT_TRUE(adapter().isLoaded);
  facade().Show_Interstatial();
  frames(1);
  EXPECT_FALSE(ads.fullScreen().has_value()) << "no other network is tried";

  ads.settings(AdNetworkId::Admob).fills = true;
  seconds(6);  // the retry at 6 s answers at 7 s
  ASSERT_TRUE(AdsManager::interstitial->isLoaded());
  const size_t before = requestsOf(AdNetworkId::Admob, AdFormat::Interstitial);
  log.clear();
  facade().Show_Interstatial();
  frames(1);
  ASSERT_TRUE(ads.fullScreen().has_value());
  EXPECT_EQ(count("HandleAdOpened event received"), 1u);
  // The replacement is requested one second after the show, while the ad is still open; the close
  // comes only at 2 s.
  seconds(1);
  EXPECT_EQ(requestsOf(AdNetworkId::Admob, AdFormat::Interstitial), before + 1);
  seconds(1.1);  // closes by itself after 2 s
  EXPECT_EQ(count("HandleAdClosed event received"), 1u);
  EXPECT_FALSE(ads.fullScreen().has_value());
}

// Failure lines with no fill: loads at 0, 6, 17, 38, 79 and 140 s (each answers a second later), the
// waits growing 5, 10, 20, 40 and then staying at 60 s.
struct BackoffCase {
  AdNetworkId network;
  std::string failureLine;
  // The start hook requests no rewarded video, so this case has to ask for it itself.
  bool rewarded;
};

void PrintTo(const BackoffCase& c, std::ostream* os) { *os << c.failureLine; }

class BackoffTest : public AdsManagerTest, public ::testing::WithParamInterface<BackoffCase> {};

TEST_P(BackoffTest, FailedLoadsBackOffFromFiveSecondsDoubling) {
  const BackoffCase& c = GetParam();
  ads.settings(c.network).fills = false;
  startAds();
  if (c.rewarded) adapter().Load_RewardBasedVideo();
  // Failures so far at 1, 7, 18 and 39 s; the fifth load goes out at 79 s and fails at 80 s.
  seconds(60);
  EXPECT_EQ(count(c.failureLine), 4u);
  seconds(82);  // 142 s
  EXPECT_EQ(count(c.failureLine), 6u);
  seconds(59);  // 201 s: the next waits 60 s, not 80
  EXPECT_EQ(count(c.failureLine), 6u);
  // The load sent at 201 s, 60 s after the failure at 141 s, fails at 202 s. Doubling to 80 s
  // would put that failure at 222 s, outside this check.
  seconds(2);
  EXPECT_EQ(count(c.failureLine), 7u);
}

INSTANTIATE_TEST_SUITE_P(Loads, BackoffTest,
                         ::testing::Values(BackoffCase{AdNetworkId::Admob, kAdmobFailedNoFill, false},
                                           BackoffCase{AdNetworkId::FB, kFbFailedNoFill, false},
                                           BackoffCase{AdNetworkId::Admob, kRewardedFailedNoFill, true}));

TEST_F(AdsManagerTest, ALoadThatComesThroughResetsTheBackoff) {
  ads.settings(AdNetworkId::Admob).fills = false;
  startAds();
  seconds(1 + 5 + 1);  // two failures
  // Failures at 1 and 7 s. The 10 s wait after the second is already running, so nextDelay() gives
  // the one a third failure would start.
  EXPECT_EQ(adapter().interstitialRetry().nextDelay(), 20);
  ads.settings(AdNetworkId::Admob).fills = true;
  // The retry goes out at 17 s and comes through at 18 s, which puts the delay back to its first
  // value, 5.
  seconds(11);
  EXPECT_EQ(count(kAdmobLoaded), 1u);
  EXPECT_EQ(adapter().interstitialRetry().nextDelay(), 5);
}

TEST_F(AdsManagerTest, LoadsFailedOfflineResumeAsSoonAsTheDeviceIsOnline) {
  ads.setOnline(false);
  startAds();
  seconds(30);
  // The load at start fails at 1 s and its retry falls due at 6 s; had that one been sent offline,
  // 30 s would show several failures.
  EXPECT_EQ(count("HandleFailedToReceiveAd event received with message: Network error"), 1u)
      << "a retry that falls due offline waits instead of failing again";
  EXPECT_EQ(count("Interstitial ad failed to load with error: Network error"), 1u);
  EXPECT_EQ(count(kAdmobLoaded), 0u);
  ads.setOnline(true);
  // The held loads go out once online and need one second to answer; the extra 0.1 s is margin.
  seconds(1.1);
  EXPECT_EQ(count(kAdmobLoaded), 1u);
  EXPECT_EQ(count(kFbLoaded), 1u);
}

TEST_F(AdsManagerTest, RewardedHandlersAreAttachedOnceAndFinishedVideosLogTheReward) {
  startAds();
  for (int i = 0; i < 3; ++i) {
    adapter().Load_RewardBasedVideo();
    seconds(1);
    ASSERT_TRUE(adapter().is_reward_loaded());
    log.clear();
    facade().Show_Rewarded_Video();
    seconds(5.1);  // plays to its end and closes
    // Handlers attached again on each load would give two lines in the second round and three in
    // the third.
    EXPECT_EQ(count("HandleRewardBasedVideoOpened event received"), 1u);
    EXPECT_EQ(count("HandleRewardBasedVideoStarted event received"), 1u);
    EXPECT_EQ(count("HandleRewardBasedVideoRewarded event received for 1 coins"), 1u);
    EXPECT_EQ(count("HandleRewardBasedVideoClosed event received"), 1u);
    EXPECT_EQ(count("HandleRewardBasedVideoLoaded event received"), 1u) << "the reload while it played";
  }
}

TEST_F(AdsManagerTest, SkippedRewardedVideoLogsNoReward) {
  ads.setAutoClose(false);
  startAds();
  adapter().Load_RewardBasedVideo();
  seconds(1);
  facade().Show_Rewarded_Video();
  seconds(2);
  ads.closeFullScreen();
  frames(1);
  EXPECT_EQ(count("HandleRewardBasedVideoClosed event received"), 1u);
  EXPECT_EQ(log.countContaining("HandleRewardBasedVideoRewarded"), 0u);
}

TEST_F(AdsManagerTest, FbCloseReleasesTheShownInterstitialNotItsSuccessor) {
  startAds();
  seconds(1);
  adapter().FB_ShowInterstitial();
  // The show has already put the next interstitial in this field, so the close that follows must
  // release the shown object and leave this one alone.
  const auto successor = adapter().interstitialAd;
  seconds(1);
  EXPECT_EQ(count("Interstitial ad logged impression."), 1u);
  EXPECT_EQ(count(kFbLoaded), 2u) << "the successor loaded while the first was on screen";
  seconds(1.1);
  EXPECT_EQ(count("Interstitial ad did close."), 1u);
  EXPECT_EQ(log.countContaining("destroyed without being closed"), 0u);
  ASSERT_EQ(adapter().interstitialAd, successor);
  ASSERT_TRUE(adapter().isLoaded);
  adapter().FB_ShowInterstitial();
  frames(1);
  ASSERT_TRUE(ads.fullScreen().has_value());
  EXPECT_EQ(ads.fullScreen()->network, AdNetworkId::FB);
}

TEST_F(AdsManagerTest, VidoraVideoShowsOnlyWhenReadyAndOfTheShowAdKind) {
  startAds();
  facade().Show_Vidora_video_Ad();
  frames(1);
  EXPECT_FALSE(ads.fullScreen().has_value()) << "not ready before one latency";
  seconds(1);
  // The video is ready by now, so only the placement's kind can keep it off the screen.
  ads.setPlacementKind("video", platform::VidoraContentKind::Promo);
  facade().Show_Vidora_video_Ad();
  EXPECT_FALSE(ads.fullScreen().has_value());
  ads.setPlacementKind("video", platform::VidoraContentKind::ShowAd);
  facade().Show_Vidora_video_Ad();
  ASSERT_TRUE(ads.fullScreen().has_value());
  EXPECT_EQ(ads.fullScreen()->network, AdNetworkId::Vidora);
}

TEST_F(AdsManagerTest, NoticesNeverReachAnAdapterThatIsGone) {
  startAds();
  adapter().Load_RewardBasedVideo();
  adapter().FB_Banner_Top();
  // Holds the shared video object so its handlers can still be counted after the adapter has gone.
  auto video = AdsManager::rewardBasedVideo;
  world.destroy(*adObject);  // loads are in flight
  frames(1);
  log.clear();
  // Two seconds outlast the one-second latency of the loads in flight, so their answers arrive
  // with no adapter to hear them.
  seconds(2);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(video->OnAdLoaded.handlerCount(), 0u);

  // A new adapter attaches its own handlers; the shared object tells it once.
  startAds();
  adapter().Load_RewardBasedVideo();
  seconds(1);
  EXPECT_EQ(count("HandleRewardBasedVideoLoaded event received"), 1u);
}

}  // namespace
