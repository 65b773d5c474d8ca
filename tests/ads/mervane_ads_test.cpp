// The ad facade: its id slots, the one live facade, and what each request leaves on screen.
#include "ads/mervane_ads.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ads/ad_object_fixture.h"

namespace {

using platform::AdNetworkId;

class MervaneAdsTest : public testsupport::AdObjectTest {};

TEST_F(MervaneAdsTest, SecondAdObjectGoesAtOnceButItsIdsAreInForce) {
  startAds();
  const MervaneAds* first = MervaneAds::instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(MervaneAds::banner_id, "test-admob-banner");
  EXPECT_EQ(MervaneAds::vidora_ad_id, "test-vidora-game");
  EXPECT_TRUE(adObject->activeSelf());

  auto& second = makeAdObject("second");
  // Taken before the activation, because second refers to a destroyed object afterwards and only
  // this reference can tell that it has gone.
  const auto secondRef = second.ref();
  second.setActive(true);
  EXPECT_FALSE(secondRef.get()) << "the duplicate is destroyed at once, not at the end of the frame";
  EXPECT_EQ(MervaneAds::instance.get(), first);
  EXPECT_EQ(AdsManager::instance.get(), &adapter());
  EXPECT_EQ(&adapter().gameObject(), adObject);
  // The ids are static, so the second facade's values replace the first's even though its object
  // is gone.
  EXPECT_EQ(MervaneAds::app_id, "second-admob-app");
  EXPECT_EQ(MervaneAds::banner_id, "second-admob-banner");
  EXPECT_EQ(MervaneAds::interstatial_id, "second-admob-interstitial");
  EXPECT_EQ(MervaneAds::rewarded_id, "second-admob-rewarded");
  EXPECT_EQ(MervaneAds::fb_banner_id, "second-fb-banner");
  EXPECT_EQ(MervaneAds::fb_interstatial_id, "second-fb-interstitial");
  EXPECT_EQ(MervaneAds::fb_rewarded_id, "second-fb-rewarded");
  EXPECT_EQ(MervaneAds::vidora_ad_id, "second-vidora-game");
  frames(2);  // the first keeps serving
  facade().ShowBanner(MervaneAds::TopRight);
  seconds(1);
  EXPECT_EQ(visibleBanners(AdNetworkId::Admob), 1);
}

TEST_F(MervaneAdsTest, AdObjectSurvivesSceneLoads) {
  startAds();
  engine.loadSceneNow("LoadingScene");
  frames(1);
  EXPECT_NE(MervaneAds::instance.get(), nullptr);
  EXPECT_NE(AdsManager::instance.get(), nullptr);
}

struct BannerCase {
  // An int, so that the cases can pass values that match no position, such as 8 and -1.
  int pos;
  std::string position;  // empty: no new banner
  std::string size;
};

void PrintTo(const BannerCase& c, std::ostream* os) { *os << "pos " << c.pos; }

class ShowBannerTest : public MervaneAdsTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(ShowBannerTest, RemovesTheFbBannerThenShowsOneAdmobBanner) {
  const BannerCase& c = GetParam();
  startAds();
  // Puts an FB banner up first, so that its removal can be seen.
  facade().Show_Mediation_Banner(MervaneAds::BottomSmart);
  seconds(1);
  ASSERT_EQ(visibleBanners(AdNetworkId::FB), 1);
  // Start and the FB banner may have logged lines; from here only those of ShowBanner() count.
  log.clear();
  facade().ShowBanner(static_cast<MervaneAds::BannerPosition>(c.pos));
  seconds(1);
  EXPECT_EQ(visibleBanners(AdNetworkId::FB), 0);
  const auto banners = ads.banners();
  if (c.position.empty()) {
    EXPECT_EQ(count("Default Banner"), 1u);
    // banners() lists hidden ones too, so a size of one also shows that the FB banner was removed
    // and not just hidden.
    EXPECT_EQ(banners.size(), 1u) << "only the hidden default banner";
    EXPECT_EQ(visibleBanners(AdNetworkId::Admob), 0);
    return;
  }
  EXPECT_EQ(count("Default Banner"), 0u);
  ASSERT_EQ(banners.size(), 2u);
  EXPECT_EQ(banners[0].position, "TopLeft");  // the default one, loaded at start and still hidden
  EXPECT_FALSE(banners[0].visible);
  EXPECT_EQ(banners[1].position, c.position);
  EXPECT_EQ(banners[1].size, c.size);
  EXPECT_TRUE(banners[1].visible);
}

// Positions 0 to 7 give a banner, the first two in the smart size and the rest in the standard
// one. 8 and -1 lie just outside on either side and leave no new banner. Names are compared letter
// by letter, so TopCcenter has to match the spelling in use.
INSTANTIATE_TEST_SUITE_P(
    Positions, ShowBannerTest,
    ::testing::Values(BannerCase{0, "TopSmart", "smart"}, BannerCase{1, "BottomSmart", "smart"},
                      BannerCase{2, "TopLeft", "standard"}, BannerCase{3, "TopCcenter", "standard"},
                      BannerCase{4, "TopRight", "standard"}, BannerCase{5, "BottomLeft", "standard"},
                      BannerCase{6, "BottomRight", "standard"}, BannerCase{7, "BottomCenter", "standard"},
                      BannerCase{8, "", ""}, BannerCase{-1, "", ""}));

TEST_F(MervaneAdsTest, TwoPositionRequestsLeaveOnlyTheSecondVisible) {
  startAds();
  facade().ShowBanner(MervaneAds::TopSmart);
  seconds(1);
  facade().ShowBanner(MervaneAds::BottomCenter);
  seconds(1);
  const auto banners = ads.banners();
  // The first banner counts here if it is still on screen, so 1 means that the second request took
  // it away.
  ASSERT_EQ(visibleBanners(AdNetworkId::Admob), 1);
  EXPECT_EQ(banners.back().position, "BottomCenter");
  EXPECT_TRUE(banners.back().visible);
}

struct MediationCase {
  int pos;
  std::string position;  // empty: no FB banner
};

void PrintTo(const MediationCase& c, std::ostream* os) { *os << "pos " << c.pos; }

class MediationBannerTest : public MervaneAdsTest, public ::testing::WithParamInterface<MediationCase> {};

TEST_P(MediationBannerTest, HidesTheAdmobBannerThenShowsAnFbBannerAtTopOrBottom) {
  const MediationCase& c = GetParam();
  startAds();
  facade().ShowBanner(MervaneAds::TopLeft);
  seconds(1);
  ASSERT_EQ(visibleBanners(AdNetworkId::Admob), 1);
  facade().Show_Mediation_Banner(static_cast<MervaneAds::BannerPosition>(c.pos));
  seconds(1);
  // Hidden even for a position that gives no FB banner: the check comes before the split by case.
  EXPECT_EQ(visibleBanners(AdNetworkId::Admob), 0);
  if (c.position.empty()) {
    EXPECT_EQ(count("Default Mediation Banner"), 1u);
    EXPECT_EQ(visibleBanners(AdNetworkId::FB), 0);
    // Counted over the whole test: the Admob banners loaded before do not log this line, so it
    // stands for FB alone.
    EXPECT_EQ(count("Banner loaded."), 0u);
    return;
  }
  EXPECT_EQ(count("Banner loaded."), 1u);
  EXPECT_EQ(visibleBanners(AdNetworkId::FB), 1);
  EXPECT_EQ(ads.banners().back().position, c.position);
}

// FB knows only top and bottom here. 2 and 7 are good Admob positions but leave no FB banner, just
// the default line.
INSTANTIATE_TEST_SUITE_P(Positions, MediationBannerTest,
                         ::testing::Values(MediationCase{0, "TOP"}, MediationCase{1, "BOTTOM"}, MediationCase{2, ""},
                                           MediationCase{7, ""}));

TEST_F(MervaneAdsTest, DefaultHideBannerLeavesNoBannerOfEitherNetwork) {
  startAds();
  facade().ShowBanner(MervaneAds::TopLeft);
  // Goes past the facade, because Show_Mediation_Banner() would hide the Admob banner first and
  // the two would not be up together.
  adapter().FB_Banner_Bottom();  // a control may show an FB banner beside it
  seconds(1);
  ASSERT_EQ(visibleBanners(AdNetworkId::Admob), 1);
  ASSERT_EQ(visibleBanners(AdNetworkId::FB), 1);
  facade().Default_Hide_Banner();
  // No frame in between: both banners are off the screen when the call returns.
  EXPECT_EQ(visibleBanners(AdNetworkId::Admob), 0);
  EXPECT_EQ(visibleBanners(AdNetworkId::FB), 0);
}

}  // namespace
