#include "support/fake_camera.h"

namespace testsupport {

void FakeCameraTexture::play() {
  ++d_->plays;
  d_->open = true;
}

void FakeCameraTexture::stop() {
  d_->open = false;
  d_->frames.clear();
}

bool FakeCameraTexture::newerFrame(uint64_t seen, platform::CameraFrame& out) {
  if (!isPlaying() || !d_->frames.takeNewer(seen, out)) return false;
  ++d_->framesTaken;
  return true;
}

std::shared_ptr<platform::CameraTexture> FakeCameraService::makeTexture(const std::string& device, int width,
                                                                        int height) {
  auto d = std::make_shared<FakeCameraDevice>();
  d->name = device;
  d->requestedWidth = width;
  d->requestedHeight = height;
  d->width = width_ > 0 ? width_ : width;
  d->height = height_ > 0 ? height_ : height;
  d->mirrored = mirrored_;
  d->angle = angle_;
  opened_.push_back(d);
  return std::make_shared<FakeCameraTexture>(std::move(d));
}

void FakeCameraService::setPicture(int width, int height, bool mirrored, int angle) {
  width_ = width;
  height_ = height;
  mirrored_ = mirrored;
  angle_ = angle;
}

void FakeCameraService::deliver(uint8_t r, uint8_t g, uint8_t b) {
  FakeCameraDevice* d = last();
  if (!d || !d->open || d->gone) return;
  uint8_t* px = d->frames.beginWrite(d->width, d->height);
  for (size_t i = 0; px && i < size_t(d->width) * size_t(d->height); ++i) {
    px[i * 3] = r;
    px[i * 3 + 1] = g;
    px[i * 3 + 2] = b;
  }
  d->frames.publish();
}

}  // namespace testsupport
