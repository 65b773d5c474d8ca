// The test ads drawn above the game: each banner size at its real size and position, a hidden banner not
// drawn, a full-screen ad over the whole view (banners too) with its close button, and a video's countdown.
#include "platform/engine/test_ad_painter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ads/test_ad_networks.h"
#include "support/software_view.h"
#include "support/test_ad_colours.h"

namespace {

using namespace platform;

using testsupport::near;
using testsupport::Rgb;
using testsupport::SoftwareView;

// Each test asks the engine's test networks for an ad, runs frames until it has loaded, draws the
// world and reads pixels back. The world itself is left empty, so whatever isn't background comes
// from the ad painter. The colours are shared test constants, and the expected rectangles are
// written out by hand rather than taken from the painter.
constexpr Rgb kBackground{0, 0, 0};
constexpr Rgb kBorder = testsupport::kTestBannerBorder;
constexpr Rgb kAdmobFace = testsupport::kAdmobBannerFace;
constexpr Rgb kFbFace = testsupport::kFbBannerFace;
constexpr Rgb kFullScreen = testsupport::kFullScreenAdBack;
constexpr Rgb kCloseFace = testsupport::kAdCloseFace;

// Ads load as engine time passes, not at the call. The tests run 61 frames for a load, 61 / 60 =
// 1.017 seconds, which is just over one second even with rounding in the steps.
void frames(Engine& engine, int n) {
  for (int i = 0; i < n; ++i) engine.runFrame(1.0 / 60);
}

// The network decides which fields count: size and position for Admob, fbPosition for FB. The
// others still need a value, but the test doesn't read them.
struct BannerCase {
  std::string name;
  int viewW, viewH;
  AdNetworkId network;
  AdmobAdSize size;  // Admob only
  AdmobAdPosition position;
  FbAdPosition fbPosition;  // FB only
  SDL_Rect want;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BannerCase; otherwise a failure prints the case as raw bytes.
void PrintTo(const BannerCase& c, std::ostream* os) { *os << c.name; }

// Holds no view, because the view's size comes from the parameter and is known only inside the
// test.
class TestBannerPixels : public ::testing::TestWithParam<BannerCase> {};

TEST_P(TestBannerPixels, DrawnAtItsRealSizeAndPosition) {
  const BannerCase& c = GetParam();
  SoftwareView view(c.viewW, c.viewH);
  TestAdNetworks& ads = view.engine.adNetworks();
  // Declared outside the branches so that the ad's handle lives until the pixels have been read.
  std::shared_ptr<AdmobBannerView> admob;
  std::shared_ptr<FbAdView> fb;
  if (c.network == AdNetworkId::Admob) {
    admob = ads.admob().createBannerView("test-banner", c.size, c.position);
    admob->loadAd(AdRequest{});
  } else {
    fb = ads.fb().createAdView("test-banner", FbAdSize::BANNER_HEIGHT_50);
    fb->loadAd();
  }
  frames(view.engine, 61);
  // An FB ad gets its position here, after loading, while an Admob banner got its own when created
  // and is visible without a call to show.
  if (fb) fb->show(c.fbPosition);
  // Must stop the test on failure, as the lines below index the first banner.
  ASSERT_EQ(ads.banners().size(), 1u);
  ASSERT_TRUE(ads.banners()[0].visible);
  const SDL_Rect got = testBannerRect(ads.banners()[0], c.viewW, c.viewH);
  EXPECT_EQ(got.x, c.want.x);
  EXPECT_EQ(got.y, c.want.y);
  EXPECT_EQ(got.w, c.want.w);
  EXPECT_EQ(got.h, c.want.h);

  view.renderer->draw(view.world);
  // The pixels are probed at the expected rectangle, not at the computed one, so the painter is
  // held to the table even if testBannerRect were wrong.
  const SDL_Rect& r = c.want;
  const Rgb face = c.network == AdNetworkId::Admob ? kAdmobFace : kFbFace;
  // Inside its corners (clear of the label), its border, and nothing just beyond it.
  EXPECT_TRUE(near(view.pixel(r.x + 5, r.y + 5), face));
  // The last column inside is x + w - 1, so w - 6 lies five pixels in from the right, mirroring
  // the probe at the other corner.
  EXPECT_TRUE(near(view.pixel(r.x + r.w - 6, r.y + r.h - 6), face));
  EXPECT_TRUE(near(view.pixel(r.x, r.y + r.h / 2), kBorder));
  EXPECT_TRUE(near(view.pixel(r.x + r.w - 1, r.y + r.h / 2), kBorder));
  // A banner flush with an edge of the view has no pixel beyond it to read, so each side is probed
  // only where there is room.
  if (r.y > 0) {
    EXPECT_TRUE(near(view.pixel(r.x + r.w / 2, r.y - 1), kBackground));
  }
  // The rectangle ends before y + h. The centred banner covers rows 275 to 324, and row 325 is the
  // first below it.
  if (r.y + r.h < c.viewH) {
    EXPECT_TRUE(near(view.pixel(r.x + r.w / 2, r.y + r.h), kBackground));
  }
  if (r.x > 0) {
    EXPECT_TRUE(near(view.pixel(r.x - 1, r.y + r.h / 2), kBackground));
  }
  if (r.x + r.w < c.viewW) {
    EXPECT_TRUE(near(view.pixel(r.x + r.w, r.y + r.h / 2), kBackground));
  }
  // The label marks it as a test ad: something other than the face in its middle row.
  bool marked = false;
  // Starts and ends four columns in so that the border isn't taken for the label. The wide
  // tolerance of 40 keeps a slight shade of the face from counting as lettering.
  for (int x = r.x + 4; x < r.x + r.w - 4 && !marked; ++x) marked = !near(view.pixel(x, r.y + r.h / 2), face, 40);
  EXPECT_TRUE(marked) << "no label drawn";
}

const auto A = AdNetworkId::Admob;
const auto F = AdNetworkId::FB;
const auto Std = AdmobAdSize::Banner;
const auto Smart = AdmobAdSize::SmartBanner;
const auto Top = FbAdPosition::TOP;

// A standard banner is 320 by 50, so bottom right in 800 by 600 starts at 800 - 320 = 480 and 600
// - 50 = 550, and centred at 240 and 275. A smart one spans the view, 50 high in a view of 600 and
// 90 in one of 800. Case names become test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sizes, TestBannerPixels,
    ::testing::Values(
        BannerCase{"standard_top_left", 800, 600, A, Std, AdmobAdPosition::TopLeft, Top, {0, 0, 320, 50}},
        BannerCase{"standard_bottom_right", 800, 600, A, Std, AdmobAdPosition::BottomRight, Top, {480, 550, 320, 50}},
        BannerCase{"standard_top_centre", 800, 600, A, Std, AdmobAdPosition::Top, Top, {240, 0, 320, 50}},
        BannerCase{"standard_centre", 800, 600, A, Std, AdmobAdPosition::Center, Top, {240, 275, 320, 50}},
        BannerCase{"smart_bottom_short_view", 800, 600, A, Smart, AdmobAdPosition::Bottom, Top, {0, 550, 800, 50}},
        BannerCase{"smart_top_tall_view", 1200, 800, A, Smart, AdmobAdPosition::Top, Top, {0, 0, 1200, 90}},
        BannerCase{"fb_top", 1200, 800, F, Std, AdmobAdPosition::Top, FbAdPosition::TOP, {0, 0, 1200, 50}},
        BannerCase{"fb_bottom", 800, 600, F, Std, AdmobAdPosition::Top, FbAdPosition::BOTTOM, {0, 550, 800, 50}}),
    [](const ::testing::TestParamInfo<BannerCase>& p) { return p.param.name; });

TEST(TestAdPainter, HiddenBannerIsNotDrawn) {
  SoftwareView view(800, 600);
  auto banner = view.engine.adNetworks().admob().createBannerView("b", AdmobAdSize::Banner, AdmobAdPosition::TopLeft);
  banner->loadAd(AdRequest{});
  // The banner is loaded before it is hidden, so what keeps it off the screen is the call to hide
  // and not an unfinished load.
  frames(view.engine, 61);
  banner->hide();
  view.renderer->draw(view.world);
  EXPECT_TRUE(near(view.pixel(5, 5), kBackground));
  EXPECT_TRUE(near(view.pixel(160, 25), kBackground));
}

class FullScreenPixels : public ::testing::Test {
 protected:
  static constexpr int kW = 1200, kH = 800;
  void SetUp() override {
    // Keeps a full-screen ad open until closeFullScreen is called, however many frames a test
    // runs.
    ads.setAutoClose(false);
    banner = ads.admob().createBannerView("b", AdmobAdSize::SmartBanner, AdmobAdPosition::Top);
    banner->loadAd(AdRequest{});
    interstitial = ads.admob().createInterstitial("i");
    interstitial->loadAd(AdRequest{});
    frames(view.engine, 61);
  }
  std::vector<uint8_t> pixels() const {
    const auto* p = static_cast<const uint8_t*>(view.surface->pixels);
    return std::vector<uint8_t>(p, p + size_t(view.surface->pitch) * kH);
  }

  // Must come before the reference to its networks, since members are set up in the order
  // declared. It also outlives the two ad handles below, which are released first.
  SoftwareView view{kW, kH};
  TestAdNetworks& ads = view.engine.adNetworks();
  std::shared_ptr<AdmobBannerView> banner;
  std::shared_ptr<AdmobInterstitial> interstitial;
};

TEST_F(FullScreenPixels, CoversTheWholeViewAndTheBannersWithACloseButton) {
  interstitial->show();
  ASSERT_TRUE(ads.fullScreenOpen());
  view.renderer->draw(view.world);
  // The point (5, 45) lies on the smart banner, which covers the top 90 rows here, so it shows the
  // ad being drawn above the banner.
  for (auto [x, y] : {std::pair{0, 0}, {5, 45}, {kW - 1, kH - 1}, {0, kH - 1}, {kW / 2, kH - 5}})
    EXPECT_TRUE(near(view.pixel(x, y), kFullScreen)) << x << ", " << y;
  const SDL_Rect close = testAdCloseButton(kW, kH);
  EXPECT_GE(close.w, 48);
  EXPECT_EQ(close.x + close.w < kW && close.y > 0, true) << "inside the view";
  EXPECT_TRUE(near(view.pixel(close.x + 2, close.y + 2), kCloseFace));
  EXPECT_TRUE(near(view.pixel(close.x + close.w - 3, close.y + 2), kCloseFace));
  EXPECT_TRUE(near(view.pixel(close.x - 2, close.y + close.h / 2), kFullScreen));
  // The cross on its face.
  EXPECT_FALSE(near(view.pixel(close.x + close.w / 2, close.y + close.h / 2), kCloseFace, 40));

  // Closed, the banner shows again.
  ads.closeFullScreen();
  // The surface keeps the ad's pixels until the next draw, so closing alone wouldn't bring the
  // banner back.
  view.renderer->draw(view.world);
  EXPECT_TRUE(near(view.pixel(5, 5), kAdmobFace));
}

// The interstitial comes first as a control: a second of frames leaves it the same byte for byte,
// so the later difference in the video comes from its countdown and not from drawing twice.
TEST_F(FullScreenPixels, AVideoCountsDownAnInterstitialStaysStill) {
  interstitial->show();
  frames(view.engine, 30);
  view.renderer->draw(view.world);
  const auto interstitialEarly = pixels();
  frames(view.engine, 60);
  view.renderer->draw(view.world);
  EXPECT_TRUE(interstitialEarly == pixels());
  ads.closeFullScreen();

  ads.vidora().initialize("test-game", true);
  frames(view.engine, 61);
  ASSERT_TRUE(ads.vidora().isReady("rewardedVideo"));
  ads.vidora().show("rewardedVideo");
  ASSERT_TRUE(ads.fullScreenOpen());
  frames(view.engine, 30);
  view.renderer->draw(view.world);
  const auto videoEarly = pixels();
  EXPECT_FALSE(videoEarly == interstitialEarly) << "a video is marked as one";
  // Sixty frames are one second, enough for a countdown in whole seconds to show another number.
  frames(view.engine, 60);
  view.renderer->draw(view.world);
  EXPECT_FALSE(videoEarly == pixels()) << "the countdown moved on a second";
}

}  // namespace
