// The loading screen: bar timing, the interstitial request at 80 %, the percentage text and routing.
#include "flow/loading_scene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/empty_scenes.h"
#include "support/log_capture.h"

namespace {

// These are compared as whole lines by countExactly, so the dots count too.
const std::string kLogA = ".....................Google Interstitial Showed.....................";
const std::string kLogB = ".....................Vidora Interstitial Showed.....................";
const std::string kLoadingLog = ".....................Loading The Desired Scene.....................";

// Builds a small loading screen by hand among empty scenes, so the bar, the text and the route can
// be set directly and a load shows up as a name in `loaded`.
class LoadingSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::registerPlatformTypes();
    game::registerGameTypes();
    engine.onSceneLoaded([this](const std::string& name) { loaded.push_back(name); });
    auto& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<platform::Camera>();
    auto& canvas = world.createObject("canvas");
    bar = &world.createObject("loadingBar", &canvas).addComponent<platform::Image>();
    text = &world.createObject("loadingText", &canvas).addComponent<platform::Text>();
    screen = &world.createObject("loadingController").addComponent<LoadingScene>();
    // The references are filled in before the first frame, because the start hook runs in that
    // frame.
    screen->LoadingBar = bar;
    screen->percentageText = text;
    // loadNumber is static and carries over from one test to the next, so tests compare it with
    // this starting value.
    startLoadNumber = LoadingScene::loadNumber;
  }
  // SceneNumber is static as well, and a route left behind would reach whichever test runs next.
  void TearDown() override { LoadingScene::SceneNumber = 0; }
  int count(const std::string& line) const { return int(log.countExactly(line)); }
  // Frames of 1/60 s until the condition holds (at most `limit`); returns how many ran.
  template <class F>
  int runUntil(F done, int limit = 1000) {
    // The condition is checked before each frame, so nothing runs if it already holds. The limit
    // of 1000 frames is about 16.7 s, more than three times the bar's 5 s, and ends a wait that
    // would never be met.
    int n = 0;
    while (!done() && n < limit) {
      engine.runFrame(1.0 / 60);
      ++n;
    }
    return n;
  }

  testsupport::LogCapture log;
  platform::Engine engine{testsupport::emptyScenesOptions()};
  platform::World& world = engine.world();
  platform::Image* bar = nullptr;
  platform::Text* text = nullptr;
  LoadingScene* screen = nullptr;
  std::vector<std::string> loaded;
  int startLoadNumber = 0;
};

struct RouteCase {
  int route;
  std::string interstitialLog;  // empty: none
  std::string scene;            // empty: nothing loads
};

// googletest finds this through the argument's namespace and uses it to print a case in failure
// messages.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << "route " << c.route; }

class LoadingRouteTest : public LoadingSceneTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(LoadingRouteTest, FillsInFiveSecondsThenRoutes) {
  const RouteCase& c = GetParam();
  LoadingScene::SceneNumber = c.route;
  engine.runFrame(1.0 / 60);  // start hook
  // The rate is the fill per second: 1 / 0.2 = 5 s for the whole bar and 0.8 / 0.2 = 4 s to 80 %,
  // the two times checked below.
  EXPECT_FLOAT_EQ(screen->LoadingTime, 0.2f);

  // The interstitial log comes once, in the first frame at which the bar reaches 80 %.
  if (!c.interstitialLog.empty()) {
    // Holds the fill from the last check without a log line. When the wait ends, it belongs to the
    // frame before the log, so the two expectations prove that the line came in the very frame
    // that crossed 80 %.
    float before = 0;
    runUntil([&] {
      if (!log.lines.empty()) return true;
      before = bar->fillAmount();
      return false;
    });
    EXPECT_LT(before * 100, 80.0f);
    EXPECT_GE(bar->fillAmount() * 100, 80.0f);
    EXPECT_NEAR(engine.time(), 4.0, 0.05);
  }
  runUntil([&] { return bar->fillAmount() >= 1; });
  EXPECT_NEAR(engine.time(), 5.0, 0.05);
  EXPECT_TRUE(loaded.empty()) << "the next scene is asked for one frame after the bar is full";
  engine.runFrame(1.0 / 60);
  // Half a second more with the bar full: the loading line, the counter and the load must each
  // still have happened just once.
  for (int i = 0; i < 30; ++i) engine.runFrame(1.0 / 60);

  EXPECT_EQ(count(kLogA), c.interstitialLog == kLogA ? 1 : 0);
  EXPECT_EQ(count(kLogB), c.interstitialLog == kLogB ? 1 : 0);
  EXPECT_EQ(count(kLoadingLog), 1);
  EXPECT_EQ(LoadingScene::loadNumber, startLoadNumber + 1);
  // A route without a scene still writes the loading line and raises the counter; only the load is
  // left out.
  if (c.scene.empty())
    EXPECT_TRUE(loaded.empty());
  else
    EXPECT_EQ(loaded, std::vector<std::string>{c.scene});
  EXPECT_EQ(LoadingScene::SceneNumber, c.route) << "the route stays for the next writer";
}

INSTANTIATE_TEST_SUITE_P(Routes, LoadingRouteTest,
                         ::testing::Values(RouteCase{0, "", "mainScene"}, RouteCase{1, kLogA, "decorationScene"},
                                           RouteCase{2, "", "decorationScene"}, RouteCase{5, kLogA, "finalScene"},
                                           RouteCase{3, kLogA, ""}, RouteCase{7, kLogA, ""}, RouteCase{9, kLogA, ""},
                                           RouteCase{11, kLogB, ""}, RouteCase{4, "", "selectionScene"},
                                           RouteCase{6, "", ""}, RouteCase{-1, "", ""}),
                         [](const ::testing::TestParamInfo<RouteCase>& p) {
                           // Test names cannot hold a minus sign, so -1 becomes routeMinus1.
                           const int r = p.param.route;
                           return "route" + (r < 0 ? "Minus" + std::to_string(-r) : std::to_string(r));
                         });

TEST_F(LoadingSceneTest, LongFrameFillsTheBarAndRoutesNextFrame) {
  LoadingScene::SceneNumber = 1;
  engine.runFrame(1.0 / 60);
  bar->setFillAmount(0.7f);
  // 2 s at 0.2 per second adds 0.4, and 0.7 + 0.4 = 1.1 is held at 1. The single frame passes both
  // 80 % and the end, yet the interstitial comes once and the route waits for the next frame.
  engine.runFrame(2.0);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f) << "the image keeps its fill within 0 to 1";
  EXPECT_EQ(text->text, "100");
  EXPECT_EQ(count(kLogA), 1);
  EXPECT_TRUE(loaded.empty());
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(loaded, std::vector<std::string>{"decorationScene"});
}

TEST_F(LoadingSceneTest, PercentageIsAWholeNumber) {
  LoadingScene::SceneNumber = 4;
  engine.runFrame(1.0 / 60);
  bar->setFillAmount(0.0f);
  engine.runFrame(0.001);  // 0.02 %
  EXPECT_EQ(text->text, "0");
  // The frame adds 0.2 * 0.001 = 0.0002, which brings the fill to 0.996. The text says 100 for
  // 99.6 %, so the number is rounded and not cut off.
  bar->setFillAmount(0.996f - 0.2f * 0.001f);
  engine.runFrame(0.001);
  EXPECT_EQ(text->text, "100");
  bar->setFillAmount(0.5f);
  // A frame of no length adds nothing, so the text shows exactly the fill set above.
  engine.runFrame(0.0);
  EXPECT_EQ(text->text, "50");
}

TEST_F(LoadingSceneTest, MissingBarIsReportedOnceAndTheRouteStillCompletes) {
  screen->LoadingBar = nullptr;
  LoadingScene::SceneNumber = 0;
  // 320 frames are 5.33 s, enough for the 5 s and the routing frame after them. With no image to
  // hold the fill, the screen must still get to the end, and the report must not repeat in each
  // frame.
  for (int i = 0; i < 320; ++i) engine.runFrame(1.0 / 60);
  EXPECT_EQ(log.countContaining("no LoadingBar"), 1u);
  EXPECT_EQ(loaded, std::vector<std::string>{"mainScene"});
}

}  // namespace
