// The live camera background on the real decoration scene with a fake camera: the background button reaches
// it after its last picture only while a grown-up has the camera on; the device is open only while it shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "decoration/decoration_scene_script.h"
#include "interaction/mobile_camera_script.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/settings/settings_store.h"
#include "support/fake_camera.h"
#include "support/log_capture.h"

namespace {

// Each test has an engine of its own, but no scene until open() has run: controller is null before
// that, so open() comes ahead of press() and presses().
class CameraBackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Types are registered before the engine is made. The options take the camera service as it is
    // now, so a later change of the member reaches only an engine made after it.
    platform::registerPlatformTypes();
    game::registerGameTypes();
    platform::EngineOptions options;
    options.contentDir = NAILSALON_SOURCE_CONTENT_DIR;
    options.camera = camera;
    engine = std::make_unique<platform::Engine>(options);
  }
  void open(bool cameraOn) {
    // Written before the load, so the scene finds the setting already in place when it starts.
    engine->settings().setInt("Camera_On", cameraOn ? 1 : 0);
    engine->loadSceneNow("decorationScene");
    run(1.6);
    controller = engine->world().find("decorationController")->getComponent<decorationSceneScript>();
    ASSERT_NE(controller, nullptr);
  }
  void run(double seconds) {
    // The small slack absorbs the rounding of summed 1/60 steps: run(0.05) is 3 frames, not a
    // fourth for a sum that ends a hair short.
    const double end = engine->time() + seconds;
    while (engine->time() < end - 1e-9) engine->runFrame(1.0 / 60);
  }
  // One press of the background button; what shows afterwards: a picture's name or "camera".
  std::string press() {
    controller->bgChangeFun();
    run(0.05);
    if (controller->showsCameraBackground()) return "camera";
    return engine->world().find("bg")->getComponent<platform::SpriteRenderer>()->sprite->name;
  }
  std::vector<std::string> presses(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(press());
    return out;
  }
  bool anyDeviceOpen() const {
    // Looks through every device opened so far, not just the last, so one left open by an earlier
    // showing is found too.
    for (const auto& d : camera->opened())
      if (d->open) return true;
    return false;
  }

  // Declared before the engine and therefore destroyed after it, so it outlives the engine's
  // shutdown.
  testsupport::LogCapture log;
  std::shared_ptr<testsupport::FakeCameraService> camera =
      std::make_shared<testsupport::FakeCameraService>(std::vector<platform::CameraDevice>{{"front", true}});
  std::unique_ptr<platform::Engine> engine;
  // Points into the engine's world, so it is good only while the scene loaded by open() stands.
  decorationSceneScript* controller = nullptr;
};

TEST_F(CameraBackgroundTest, WhileTheCameraIsOffTheCycleSkipsIt) {
  open(false);
  EXPECT_EQ(presses(4), (std::vector<std::string>{"background_2", "background_3", "background_1", "background_2"}));
  EXPECT_TRUE(camera->opened().empty()) << "no camera is ever asked for";
}

TEST_F(CameraBackgroundTest, AfterTheLastPictureComesTheCameraAndTheNextPressClosesIt) {
  open(true);
  EXPECT_EQ(presses(4), (std::vector<std::string>{"background_2", "background_3", "background_1", "camera"}));
  ASSERT_EQ(camera->opened().size(), 1u);
  EXPECT_TRUE(camera->last()->open);
  EXPECT_EQ(camera->last()->name, "front") << "the front camera: a child sees herself";
  auto* script = engine->world().findWithComponentType("mobileCameraScript")->getComponent<mobileCameraScript>();
  EXPECT_TRUE(script->isCamAvailable());

  // The camera sits between background_1 and background_2 in the cycle, so leaving it goes on to
  // background_2 and does not show background_1 again.
  EXPECT_EQ(press(), "background_2");
  EXPECT_FALSE(anyDeviceOpen()) << "closed as soon as it is no longer shown";
  EXPECT_EQ(engine->world().findWithComponentType("mobileCameraScript"), nullptr);
  EXPECT_EQ(presses(3), (std::vector<std::string>{"background_3", "background_1", "camera"}));
  EXPECT_EQ(camera->opened().size(), 2u) << "opened afresh for each showing";
  EXPECT_TRUE(log.problems().empty());
}

TEST_F(CameraBackgroundTest, SwitchingTheCameraOffTakesItAwayAtOnceAndTheCycleGoesOn) {
  open(true);
  presses(4);
  ASSERT_TRUE(anyDeviceOpen());
  // Changed while the camera is showing: the scene has three frames to notice it, with no press of
  // the button.
  engine->settings().setInt("Camera_On", 0);
  run(0.05);
  EXPECT_FALSE(anyDeviceOpen());
  EXPECT_FALSE(controller->showsCameraBackground());
  EXPECT_EQ(presses(4), (std::vector<std::string>{"background_2", "background_3", "background_1", "background_2"}));
  EXPECT_EQ(camera->opened().size(), 1u);
}

TEST_F(CameraBackgroundTest, LeavingTheSceneClosesTheDevice) {
  open(true);
  presses(4);
  ASSERT_TRUE(anyDeviceOpen());
  // The device gets a picture before the scene is left, otherwise the last check would hold
  // without anything having been dropped.
  camera->deliver(10, 20, 30);
  engine->loadSceneNow("mainScene");
  EXPECT_FALSE(anyDeviceOpen());
  EXPECT_FALSE(camera->last()->frames.hasPicture()) << "no picture is kept after the scene";
}

TEST_F(CameraBackgroundTest, WithNoCameraTheCameraBackgroundShowsItsOwnPictureQuietly) {
  // The fixture has already made an engine with the front camera. The empty service has to be in
  // place before SetUp() runs again and replaces that engine.
  camera = std::make_shared<testsupport::FakeCameraService>();
  SetUp();
  open(true);
  EXPECT_EQ(presses(4).back(), "camera");
  EXPECT_TRUE(camera->opened().empty());
  // Equal counts mean that every captured line is exactly "Hello"; a single warning about the
  // absent camera would break the equality.
  EXPECT_TRUE(log.lines.size() == log.countExactly("Hello")) << "nothing but the scene's own lines is logged";
}

}  // namespace
