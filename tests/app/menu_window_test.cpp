// The menu, its consent dialog, the grown-ups' gate and the loading screen drawn in a real window under Xvfb.
#include <gtest/gtest.h>

#include <string>

#include "support/png_pixels.h"
#include "support/program_runner.h"
#include "support/virtual_display.h"

namespace {

using testsupport::near;
using testsupport::pixelAt;

TEST(MenuWindow, DialogMenuAndLoadingScreenAreDrawn) {
  if (!testsupport::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  testsupport::VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "could not start Xvfb";
  testsupport::ScratchDir dir;
  const auto shot = [&](const char* name) { return (dir.path() / name).string(); };
  // In real time the gate's number is not known ahead, so the script accepts by call once the gate is seen.
  const std::string script = "wait 0.5\nscreenshot " + shot("dialog.png") + "\ntap acceptBtn\nwait 0.3\nscreenshot " +
                             shot("gate.png") + "\ncall parentalGate close\ncall menuController clickOnAcceptButton\n" +
                             "wait 1.5\nscreenshot " + shot("menu.png") + "\ncall menuController playBtnFun\n" +
                             "wait 2.5\nscreenshot " + shot("loading.png") + "\n";
  // The window runs in real time; the frame limit ends it once the script is through.
  const auto run =
      testsupport::runNailsalon({"--settings", (dir.path() / "s.sqlite").string(), "--frames", "360", "--script", "-"},
                                script, {"DISPLAY=" + display.name(), "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(run.of("log.error").size(), 0u);

  // The dialog: its cream card over the dimmed menu.
  int w = 0, h = 0;
  EXPECT_TRUE(near(pixelAt(shot("dialog.png"), 330, 470, &w, &h), {255, 243, 227}, 20));
  EXPECT_EQ(w, 1200);
  EXPECT_EQ(h, 800);
  EXPECT_TRUE(near(pixelAt(shot("dialog.png"), 1100, 100), {107, 79, 106}, 30));
  // The gate over the dialog: a yellow key of its keypad, and the menu dimmed twice around the card.
  EXPECT_TRUE(near(pixelAt(shot("gate.png"), 296, 498), {255, 226, 150}, 30));
  EXPECT_TRUE(near(pixelAt(shot("gate.png"), 1100, 100), {62, 36, 66}, 20));
  // The menu: the pink wall, no longer dimmed.
  EXPECT_TRUE(near(pixelAt(shot("menu.png"), 1100, 100), {255, 222, 238}, 20));
  // The loading screen: the bar filled at its left end, not yet at its right end.
  EXPECT_TRUE(near(pixelAt(shot("loading.png"), 320, 565), {255, 98, 164}, 30));
  EXPECT_TRUE(near(pixelAt(shot("loading.png"), 880, 565), {239, 228, 255}, 20));
}

}  // namespace
