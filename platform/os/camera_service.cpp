#include "platform/os/camera_service.h"

#include "platform/os/v4l2_camera.h"

namespace platform {
namespace {

// The picture of a camera that is not there: the size asked for, never playing.
class NoPicture final : public CameraTexture {
 public:
  NoPicture(int w, int h) : width_(w), height_(h) {}
  int width() const override { return width_; }
  int height() const override { return height_; }
  bool videoVerticallyMirrored() const override { return false; }
  int videoRotationAngle() const override { return 0; }
  void play() override {}
  void stop() override {}
  bool isPlaying() const override { return false; }
  bool newerFrame(uint64_t, CameraFrame&) override { return false; }
  bool hasPicture() const override { return false; }

 private:
  int width_, height_;
};

}  // namespace

// Out of line so each class's vtable lives in this one file.
CameraTexture::~CameraTexture() = default;
CameraImageService::~CameraImageService() = default;

std::vector<CameraDevice> NullCameraService::devices() { return {}; }
std::shared_ptr<CameraTexture> NullCameraService::makeTexture(const std::string&, int width, int height) {
  return std::make_shared<NoPicture>(width, height);
}

std::unique_ptr<CameraImageService> makeSystemCameraService() {
#if NAILSALON_HAVE_V4L2
  return std::make_unique<V4l2CameraService>();
#else
  return std::make_unique<NullCameraService>();
#endif
}

}  // namespace platform
