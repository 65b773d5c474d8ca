// The camera background script against a fake camera service: which camera it picks, what it logs, how it
// keeps the picture upright and at the camera's shape, and what the background shows when a camera has
// no picture, loses it, or when the scene ends.
#include "interaction/mobile_camera_script.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/fake_camera.h"
#include "support/log_capture.h"

namespace {

using platform::CameraDevice;
using testsupport::FakeCameraService;

// Runs the camera script inside a small engine against a fake camera service and checks the effect
// on the background image, its fitter and its transform. A test sets the picture fields first,
// since build() hands them to the fake; build() then wires the scene and frames() lets the script
// start and follow the device. After that, tests change the fake device through `camera` and run
// frames again to see the script react. The engine owns the scene, so the raw pointers are null
// before build() and usable only while their objects live.
class MobileCameraTest : public ::testing::Test {
 protected:
  // A canvas with the background picture, its fitter and the script; frames run from `start()`.
  void build(std::vector<CameraDevice> devices, bool frontFacing) {
    camera = std::make_shared<FakeCameraService>(std::move(devices));
    // Only a test that set pictureW beforehand describes the picture; with the default 0 the fake
    // keeps its own.
    if (pictureW > 0) camera->setPicture(pictureW, pictureH, mirrored, angle);
    platform::EngineOptions options;
    options.camera = camera;
    options.screenWidth = 1200;
    options.screenHeight = 800;
    engine = std::make_unique<platform::Engine>(options);
    platform::World& w = engine->world();
    w.createObject("Canvas").addComponent<platform::Canvas>();
    picture = &w.createObject("picture", w.find("Canvas"));
    picture->addComponent<platform::RectTransform>().size = {1536, 1024};
    image = &picture->addComponent<platform::RawImage>();
    engine->assets().addSprite({"content_picture", "unused.svg", 1, 1, {0.5f, 0.5f}});
    image->texture = engine->assets().sprite("content_picture");
    fitter = &picture->addComponent<platform::AspectRatioFitter>();
    fitter->aspectMode = int(platform::AspectMode::EnvelopeParent);
    fitter->aspectRatio = 1.5f;
    script = &picture->addComponent<mobileCameraScript>();
    // The references are filled in after the component joins the object, which works because no
    // frame, and so no start hook, has run yet.
    script->background = image;
    script->fit = fitter;
    script->frontFacing = frontFacing;
  }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine->runFrame(1.0 / 60);
  }

  // Declared before the engine, so it is destroyed after it and captures through the engine's
  // whole life.
  testsupport::LogCapture log;
  std::shared_ptr<FakeCameraService> camera;
  std::unique_ptr<platform::Engine> engine;
  platform::GameObject* picture = nullptr;
  platform::RawImage* image = nullptr;
  platform::AspectRatioFitter* fitter = nullptr;
  mobileCameraScript* script = nullptr;
  int pictureW = 0, pictureH = 0, angle = 0;
  bool mirrored = false;
};

struct Choice {
  const char* what;
  std::vector<CameraDevice> devices;
  bool frontFacing;
  const char* chosen;  // null: none
  // Expected when there are devices but none faces the wanted way, whichever way that is; an empty
  // device list is expected to stay silent.
  bool logsNoBackCamera;
};

class CameraChoice : public MobileCameraTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(CameraChoice, TakesTheFirstCameraFacingTheWantedWayAtTheScreensSize) {
  const Choice& c = GetParam();
  build(c.devices, c.frontFacing);
  // More than one frame, so that the script's per-frame work also runs: it must neither log again
  // nor open a second camera.
  frames(2);
  EXPECT_EQ(log.countExactly("No back camera found"), c.logsNoBackCamera ? 1u : 0u);
  if (!c.chosen) {
    EXPECT_TRUE(camera->opened().empty()) << "no texture is made";
    EXPECT_FALSE(script->isCamAvailable());
    EXPECT_EQ(image->camera(), nullptr) << "the background keeps its content texture";
    EXPECT_EQ(image->texture->name, "content_picture");
    EXPECT_FLOAT_EQ(fitter->aspectRatio, 1.5f) << "the frame hook does nothing";
    if (!c.logsNoBackCamera) {
      EXPECT_TRUE(log.lines.empty()) << "nothing is logged without a camera";
    }
    return;
  }
  ASSERT_EQ(camera->opened().size(), 1u);
  EXPECT_EQ(camera->last()->name, c.chosen);
  EXPECT_EQ(camera->last()->requestedWidth, 1200);
  EXPECT_EQ(camera->last()->requestedHeight, 800);
  EXPECT_TRUE(camera->last()->open) << "started";
  EXPECT_TRUE(script->isCamAvailable());
  EXPECT_EQ(image->camera(), script->texture()) << "the background shows the camera";
}

// The first two rows share a device list and differ in the wanted direction, so taking index 0
// blindly would fail one; the third settles a tie by list order. The row names become test names,
// hence no spaces.
INSTANTIATE_TEST_SUITE_P(
    Devices, CameraChoice,
    ::testing::Values(Choice{"BackThenFrontWantingBack", {{"back", false}, {"front", true}}, false, "back", false},
                      Choice{"BackThenFrontWantingFront", {{"back", false}, {"front", true}}, true, "front", false},
                      Choice{"TwoFrontWantingFront", {{"front A", true}, {"front B", true}}, true, "front A", false},
                      Choice{"OnlyFrontWantingBack", {{"front", true}}, false, nullptr, true},
                      Choice{"OnlyBackWantingFront", {{"back", false}}, true, nullptr, true},
                      Choice{"NoDevice", {}, true, nullptr, false}),
    [](const ::testing::TestParamInfo<Choice>& p) { return std::string(p.param.what); });

TEST_F(MobileCameraTest, KeepsAMirroredTurnedPictureUprightAtItsOwnShape) {
  pictureW = 1280;
  pictureH = 720;
  mirrored = true;
  angle = 90;
  build({{"front", true}}, true);
  frames();
  EXPECT_NEAR(fitter->aspectRatio, 1280.0f / 720.0f, 1e-4f) << "floating-point ratio, not 1";
  // Mirroring shows as a Y scale of -1, and the turn is undone by rotating Z by the negated angle:
  // 90 gives -90.
  EXPECT_EQ(picture->localScale(), (platform::Vec3{1, -1, 1}));
  EXPECT_EQ(picture->localEulerAngles(), (platform::Vec3{0, 0, -90}));

  // The device turns and stops mirroring: followed in the next frame.
  camera->last()->mirrored = false;
  camera->last()->angle = 270;
  camera->last()->width = 720;
  camera->last()->height = 1280;
  frames();
  EXPECT_NEAR(fitter->aspectRatio, 0.5625f, 1e-5f);
  EXPECT_EQ(picture->localScale(), (platform::Vec3{1, 1, 1}));
  EXPECT_EQ(picture->localEulerAngles(), (platform::Vec3{0, 0, -270}));
}

TEST_F(MobileCameraTest, ADeviceThatStopsDeliveringLeavesTheContentTextureAndNoCrash) {
  build({{"front", true}}, true);
  frames();
  EXPECT_FALSE(image->camera()->hasPicture()) << "nothing delivered yet: the content texture shows";
  camera->deliver(255, 0, 0);
  EXPECT_TRUE(image->camera()->hasPicture());
  // The image holds its texture and its camera separately: the content sprite stays assigned
  // underneath, so it is there to show once the camera has no picture.
  camera->last()->gone = true;
  frames(3);
  EXPECT_FALSE(image->camera()->hasPicture());
  EXPECT_EQ(image->texture->name, "content_picture");
  EXPECT_TRUE(script->isCamAvailable()) << "the script never switches or stops cameras";
}

TEST_F(MobileCameraTest, TheDeviceClosesAndThePicturesGoWhenTheBackgroundIsDestroyed) {
  build({{"front", true}}, true);
  frames();
  camera->deliver(0, 0, 255);
  // A shared reference keeps the fake device alive after the script is destroyed, so its closed
  // state can still be read.
  const std::shared_ptr<testsupport::FakeCameraDevice> device = camera->opened().back();
  ASSERT_TRUE(device->open);
  engine->world().destroy(*engine->world().find("Canvas"));
  frames();
  EXPECT_FALSE(device->open) << "closed with the script that owned it";
  EXPECT_FALSE(device->frames.hasPicture()) << "no picture is kept";
}

}  // namespace
