// The test ads drawn in a real window under Xvfb: the menu's banner at the top left at its real size, and the
// loading screen's interstitial over the whole window until the player closes it.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/png_pixels.h"
#include "support/program_runner.h"
#include "support/test_ad_colours.h"
#include "support/virtual_display.h"

namespace {

using testsupport::kAdCloseFace;
using testsupport::kAdmobBannerFace;
using testsupport::kFullScreenAdBack;
using testsupport::kTestBannerBorder;
using testsupport::near;
using testsupport::pixelAt;

TEST(AdsWindow, TheMenuBannerAndAFullScreenTestAdAreDrawn) {
  if (!testsupport::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "could not start Xvfb";
  testsupport::ScratchDir dir;
  const auto shot = [&](const char* name) { return (dir.path() / name).string(); };
  // The banner is asked for 4.1 s after the menu opens and loads a second later; the interstitial opens 4 s
  // into the loading screen, and in a window it is still there when its 2 s are long over: it stays until the
  // player closes it.
  const std::string script = "setting Consent_Accepted 1\nwait 5.6\nscreenshot " + shot("banner.png") +
                             "\ntap playBtn\nwait 6.8\nscreenshot " + shot("interstitial.png") +
                             "\nads close\nwait 0.3\nscreenshot " + shot("closed.png") + "\n";
  const auto run =
      testsupport::runNailsalon({"--settings", (dir.path() / "s.sqlite").string(), "--frames", "900", "--script", "-"},
                                script, {"DISPLAY=" + display.name(), "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_TRUE(run.of("error").empty()) << run.of("error").front();

  // A standard banner, 320 x 50, in the top-left corner: its border, its face inside, the menu beside it
  // and below it.
  int w = 0, h = 0;
  EXPECT_TRUE(near(pixelAt(shot("banner.png"), 0, 0, &w, &h), kTestBannerBorder, 8));
  ASSERT_EQ(w, 1200);
  ASSERT_EQ(h, 800);
  for (const auto& [x, y] : {std::pair{6, 6}, {6, 43}, {312, 6}, {312, 43}})
    EXPECT_TRUE(near(pixelAt(shot("banner.png"), x, y), kAdmobBannerFace, 6)) << x << ", " << y;
  EXPECT_TRUE(near(pixelAt(shot("banner.png"), 319, 49), kTestBannerBorder, 8));
  for (const auto& [x, y] : {std::pair{326, 20}, {20, 56}})
    EXPECT_FALSE(near(pixelAt(shot("banner.png"), x, y), kAdmobBannerFace, 30)) << x << ", " << y;

  // The interstitial covers everything, banner spot and menu alike, with its close button at the top right.
  for (const auto& [x, y] : {std::pair{6, 6}, {20, 400}, {600, 760}, {1190, 790}, {300, 150}})
    EXPECT_TRUE(near(pixelAt(shot("interstitial.png"), x, y), kFullScreenAdBack, 4)) << x << ", " << y;
  EXPECT_TRUE(near(pixelAt(shot("interstitial.png"), 1082, 32), kAdCloseFace, 6));
  // Closed by the player: the salon, which opened under it, is seen.
  EXPECT_FALSE(near(pixelAt(shot("closed.png"), 20, 400), kFullScreenAdBack, 20));
}

}  // namespace
