// A camera service for tests: devices as the test lists them, and textures whose size, mirroring and
// rotation the test sets, which deliver pictures when told to and can vanish mid-stream. What each
// texture was asked and whether its device is still open stays readable after the texture is gone.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/os/camera_service.h"
#include "platform/os/latest_frame.h"

namespace testsupport {

// One device opened by a texture: shared by the texture and the test.
struct FakeCameraDevice {
  std::string name;
  int requestedWidth = 0, requestedHeight = 0;
  int width = 0, height = 0;  // what the camera delivers; the requested size until set
  bool mirrored = false;
  int angle = 0;
  bool open = false;  // between play() and stop() or the texture's end
  bool gone = false;  // unplugged: delivers nothing more
  int plays = 0;
  int framesTaken = 0;  // newerFrame calls that handed out a picture (one upload each)
  platform::LatestFrame frames;
};

class FakeCameraTexture final : public platform::CameraTexture {
 public:
  explicit FakeCameraTexture(std::shared_ptr<FakeCameraDevice> d) : d_(std::move(d)) {}
  ~FakeCameraTexture() override { stop(); }
  int width() const override { return d_->width; }
  int height() const override { return d_->height; }
  bool videoVerticallyMirrored() const override { return d_->mirrored; }
  int videoRotationAngle() const override { return d_->angle; }
  void play() override;
  void stop() override;
  bool isPlaying() const override { return d_->open && !d_->gone; }
  bool newerFrame(uint64_t seen, platform::CameraFrame& out) override;
  bool hasPicture() const override { return isPlaying() && d_->frames.hasPicture(); }

 private:
  std::shared_ptr<FakeCameraDevice> d_;
};

class FakeCameraService final : public platform::CameraImageService {
 public:
  explicit FakeCameraService(std::vector<platform::CameraDevice> devices = {}) : devices_(std::move(devices)) {}
  std::vector<platform::CameraDevice> devices() override { return devices_; }
  std::shared_ptr<platform::CameraTexture> makeTexture(const std::string& device, int width, int height) override;

  // Every texture made so far, oldest first.
  const std::vector<std::shared_ptr<FakeCameraDevice>>& opened() const { return opened_; }
  // The newest texture's device, or null.
  FakeCameraDevice* last() const { return opened_.empty() ? nullptr : opened_.back().get(); }
  // The size, mirroring and rotation the next textures report.
  void setPicture(int width, int height, bool mirrored, int angle);
  // Deliver a picture of one colour (made into YUV) to the newest open texture.
  void deliver(uint8_t r, uint8_t g, uint8_t b);

 private:
  std::vector<platform::CameraDevice> devices_;
  std::vector<std::shared_ptr<FakeCameraDevice>> opened_;
  int width_ = 0, height_ = 0;
  bool mirrored_ = false;
  int angle_ = 0;
};

}  // namespace testsupport
