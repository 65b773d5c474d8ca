/*
 * Plays a camera without hardware. The service makes a shared device record per texture and keeps
 * it, so a test can still read it once the texture is gone. Pictures go from deliver into the
 * newest device's frame store, and the texture's newerFrame takes them out while it is playing.
 */
#include "support/fake_camera.h"

#include <algorithm>
#include <cmath>

namespace testsupport {

void FakeCameraTexture::play() {
  ++d_->plays;
  d_->open = true;
}

// Clearing the frames keeps a picture from before the stop from being handed out after the next
// play. The destructor calls this too, so `open` is false once the texture is gone.
void FakeCameraTexture::stop() {
  d_->open = false;
  d_->frames.clear();
}

// The count rises only when a picture is really handed out, so asking again without a new one
// leaves it as it was.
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
  // A size of 0 means none was set, and the requested size is used. The values are copied here, so
  // a later setPicture leaves this texture alone.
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
  // Dropped without a word when there is no texture, it is not playing or its device is unplugged.
  if (!d || !d->open || d->gone) return;
  uint8_t* px = d->frames.beginWrite(d->width, d->height);
  if (!px) return;
  // BT.601 at video range, as SDL reads pictures of this size.
  const double R = r / 255.0, G = g / 255.0, B = b / 255.0;
  const auto byte = [](double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
  // The planes lie one after the other: full-size luma, then two equal chroma planes. A 4 x 2
  // picture has 8 luma bytes and 2 in each chroma plane. Pure red (255, 0, 0) fills them with 81,
  // 90 and 240.
  const size_t luma = size_t(d->width) * size_t(d->height);
  std::fill(px, px + luma, byte(16 + 65.481 * R + 128.553 * G + 24.966 * B));
  const size_t chroma = (platform::i420Bytes(d->width, d->height) - luma) / 2;
  std::fill(px + luma, px + luma + chroma, byte(128 - 37.797 * R - 74.203 * G + 112.0 * B));
  std::fill(px + luma + chroma, px + luma + 2 * chroma, byte(128 + 112.0 * R - 93.786 * G - 18.214 * B));
  d->frames.publish();
}

}  // namespace testsupport
