// The window's frames: a still world is drawn once and then left on screen while the window sleeps between
// frames; anything that shows (a tween, a text, input) is drawn in the frame it happens; the sleep ends for
// the world's next change of its own.
#include "app/window_driver.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ads/test_ad_networks.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/program_runner.h"
#include "support/test_callee.h"

namespace {

using platform::GameObject;

// A window on SDL's dummy video driver (no display needed) over a camera, an image and a label.
class WindowFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_TRUE(driver.startVideo());
    ASSERT_TRUE(driver.open());
    GameObject& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<platform::Camera>().setAspect(1.5f);
    GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<platform::Canvas>();
    image = &world.createObject("image", &canvas);
    image->addComponent<platform::RectTransform>().size = {100, 100};
    image->addComponent<platform::Image>();
    GameObject& label = world.createObject("label", &canvas);
    label.addComponent<platform::RectTransform>().size = {300, 80};
    text = &label.addComponent<platform::Text>();
    text->text = "1";
    driver.attach(engine);
  }
  void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

  // Presents over `frames` more frames.
  int presentsOver(int frames) {
    const int before = driver.presented();
    for (int i = 0; i < frames; ++i) driver.frame(std::nullopt);
    return driver.presented() - before;
  }

  app::WindowDriver driver{60, std::nullopt};
  platform::Engine engine{platform::EngineOptions{}};
  platform::World& world = engine.world();
  GameObject* image = nullptr;
  platform::Text* text = nullptr;
};

TEST_F(WindowFrames, AStillWorldIsDrawnOnceAndWhatChangesIsDrawnAtOnce) {
  EXPECT_EQ(presentsOver(6), 1) << "only the first frame shows anything new";
  EXPECT_EQ(driver.frames(), 6);

  text->text = "2";
  EXPECT_EQ(presentsOver(3), 1) << "a new text, drawn once";

  engine.tweens().moveLocalX(*image, 200, 10);
  EXPECT_EQ(presentsOver(3), 3) << "a running tween, every frame";
  engine.tweens().stopAll(image->slotId());
  presentsOver(1);
  EXPECT_EQ(presentsOver(3), 0);

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 10;
  motion.motion.y = 10;
  SDL_PushEvent(&motion);
  EXPECT_EQ(presentsOver(2), 1) << "input, when in doubt";
}

// What the window surface shows, row by row.
std::vector<uint32_t> windowPixels(SDL_Window* window) {
  SDL_Surface* s = SDL_GetWindowSurface(window);
  std::vector<uint32_t> out;
  if (!s || s->format->BytesPerPixel != 4) return out;
  out.resize(size_t(s->w) * size_t(s->h));
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&out[size_t(y) * size_t(s->w)], static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                size_t(s->w) * 4);
  return out;
}

TEST_F(WindowFrames, RedrawingOnlyWhatChangedLeavesThePictureAWholeRedrawGives) {
  ASSERT_TRUE(driver.drawsOnWindowSurface()) << "SDL's dummy display has no GL: the software renderer";
  // A second block the first one passes over, and a label it passes under.
  GameObject& block = world.createObject("block", world.find("Canvas"));
  block.addComponent<platform::RectTransform>().size = {160, 60};
  block.addComponent<platform::Image>().color = {0.9f, 0.3f, 0.4f, 1};
  image->getComponent<platform::Image>()->color = {0.2f, 0.5f, 0.9f, 0.8f};
  presentsOver(2);
  const int whole = driver.wholeFrames();

  engine.tweens().moveLocalX(*image, 300, 0.5);
  for (int i = 0; i < 20; ++i) {
    text->text = std::to_string(i);
    driver.frame(1.0 / 60);
  }
  engine.tweens().stopAll(image->slotId());
  driver.frame(1.0 / 60);
  EXPECT_EQ(driver.wholeFrames(), whole) << "every moving frame redrew only what changed";
  const auto partial = windowPixels(driver.window());
  ASSERT_FALSE(partial.empty());

  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&exposed);
  driver.frame(1.0 / 60);
  ASSERT_EQ(driver.wholeFrames(), whole + 1) << "a window event redraws it all";
  const auto redrawn = windowPixels(driver.window());
  ASSERT_EQ(partial.size(), redrawn.size());
  size_t differing = 0;
  for (size_t i = 0; i < partial.size(); ++i) differing += partial[i] != redrawn[i];
  EXPECT_EQ(differing, 0u);
}

TEST_F(WindowFrames, TheSleepEndsForAScheduledCallAndGameTimeKeepsUp) {
  auto& callee = testsupport::addCallee(*image, "callee");
  presentsOver(2);  // its start hook, then a frame with nothing new
  callee.invoke("noArg", 0.05);
  EXPECT_NEAR(app::secondsUntilChange(engine, 1.0), 0.05, 1e-6);
  const double start = engine.time();
  // Idle frames sleep to the call: game time reaches it in a frame or two, not one idle tick a frame.
  for (int i = 0; i < 3 && engine.time() < start + 0.05 - 1e-7; ++i) driver.frame(std::nullopt);
  EXPECT_GE(engine.time(), start + 0.05 - 1e-7);
  EXPECT_LT(engine.time(), start + app::WindowDriver::kIdleTick);
}

TEST(WindowWarmUp, ArtForLaterScenesIsMadeWhileNothingIsDrawn) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  app::WindowDriver driver{60, std::nullopt};
  ASSERT_TRUE(driver.startVideo());
  ASSERT_TRUE(driver.open());
  // A still scene now, and a later one with art of its own.
  testsupport::ScratchDir content;
  namespace fs = std::filesystem;
  fs::create_directories(content.path() / "scenes");
  fs::create_directories(content.path() / "sprites");
  fs::copy_file(fs::path(NAILSALON_TEST_FIXTURES) / "sprites" / "square.svg",
                content.path() / "sprites" / "square.svg");
  const std::string camera = R"({"name": "cam", "tag": "MainCamera", "components": [{"type": "Camera"}]})";
  std::ofstream(content.path() / "scenes" / "still.json") << R"({"objects": [)" << camera << "]}";
  std::ofstream(content.path() / "scenes" / "later.json")
      << R"({"objects": [)" << camera
      << R"(, {"name": "bg", "components": [{"type": "SpriteRenderer", "sprite": "square"}]}]})";
  platform::EngineOptions options;
  options.contentDir = content.path().string();
  platform::Engine engine{options};
  ASSERT_TRUE(engine.loadSceneNow("still"));
  driver.attach(engine);
  driver.frame(1.0 / 60);
  driver.frame(1.0 / 60);
  ASSERT_TRUE(driver.warmingUp()) << "the later scene names art to make";
  // The scene is still: its frames are not drawn, and the warm-up goes on in them.
  const int presented = driver.presented();
  for (int i = 0; i < 600 && driver.warmingUp(); ++i) driver.frame(1.0 / 60);
  EXPECT_FALSE(driver.warmingUp());
  EXPECT_EQ(driver.presented(), presented);
  unsetenv("SDL_VIDEODRIVER");
}

TEST(SecondsUntilChange, AdNetworksAndAVideoCountdownCutTheSleepShort) {
  platform::Engine engine{platform::EngineOptions{}};
  engine.runFrame(1.0);
  EXPECT_DOUBLE_EQ(app::secondsUntilChange(engine, 0.1), 0.1) << "nothing pending: the cap";
  platform::TestAdNetworks& ads = engine.adNetworks();
  ads.settings(platform::AdNetworkId::Vidora).latency = 0.25;
  ads.vidora().initialize("test-game", true);
  EXPECT_NEAR(app::secondsUntilChange(engine, 10), 0.25, 1e-9) << "Vidora turning ready";

  // A video's countdown shows whole seconds: the window wakes when the number turns over.
  ads.setAutoClose(false);
  engine.runFrame(0.3);
  ASSERT_TRUE(ads.vidora().isReady("rewardedVideo"));
  ads.vidora().show("rewardedVideo");
  engine.runFrame(0.4);
  ASSERT_TRUE(ads.fullScreen().has_value());
  const double left = ads.fullScreen()->length - ads.fullScreen()->elapsed;
  const double toTurn = left - std::floor(left - 1e-6);
  EXPECT_NEAR(app::secondsUntilChange(engine, 10), toTurn, 1e-6);
  EXPECT_LE(app::secondsUntilChange(engine, 10), 1.0);
}

}  // namespace
