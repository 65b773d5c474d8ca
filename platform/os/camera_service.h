// The camera seam: lists the device's cameras and streams one into a live picture. Frames stay in memory:
// nothing here writes, sends or keeps a picture once its texture is gone. Desktop builds without V4L2, and
// headless runs, use NullCameraService.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct CameraDevice {
  std::string name;
  bool isFrontFacing = false;
};

// One picture in YUV 4:2:0 (I420): a luma plane of width x height bytes, then the U and V planes at half
// the width and height (rounded up), rows from the top. It is half the size of RGB, and graphics cards turn
// it into colour as they draw, so neither the capture thread nor the upload converts anything.
struct CameraFrame {
  int width = 0, height = 0;
  const uint8_t* y = nullptr;
  const uint8_t* u = nullptr;
  const uint8_t* v = nullptr;
  int yPitch = 0, uvPitch = 0;
  uint64_t sequence = 0;  // one more for every picture the camera delivered
};

// Bytes of a packed I420 picture: the luma plane, then U, then V.
inline size_t i420Bytes(int width, int height) {
  const size_t cw = size_t(width + 1) / 2, ch = size_t(height + 1) / 2;
  return size_t(width) * size_t(height) + 2 * cw * ch;
}

// A live camera picture. Width and height are what the camera delivers (until its first picture, the size
// asked for); draw it flipped and rotated as the two video* values say.
class CameraTexture {
 public:
  virtual ~CameraTexture();
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual bool videoVerticallyMirrored() const = 0;
  virtual int videoRotationAngle() const = 0;  // degrees clockwise: 0, 90, 180 or 270
  // Open the device and start streaming; a device that cannot open is logged once and stays stopped.
  virtual void play() = 0;
  // Stop streaming, close the device and forget every picture.
  virtual void stop() = 0;
  virtual bool isPlaying() const = 0;
  // The newest picture when it is newer than `seen` (a sequence number; 0 for none yet). Only the drawing
  // thread calls this; the pixels stay valid until its next call. False while there is no picture: not
  // started, not delivering yet, or stopped delivering.
  virtual bool newerFrame(uint64_t seen, CameraFrame& out) = 0;
  // Whether there is a picture to show now (false again once the camera stopped delivering).
  virtual bool hasPicture() const = 0;
};

class CameraImageService {
 public:
  virtual ~CameraImageService();
  virtual std::vector<CameraDevice> devices() = 0;
  // A live picture of the named device at about the size asked for; never null. Nothing opens until
  // play(); a name that is no device gives a texture that never plays.
  virtual std::shared_ptr<CameraTexture> makeTexture(const std::string& device, int width, int height) = 0;
  // Once a frame on the main thread: log what the capture threads found (a lost device), once each.
  virtual void update() {}
};

// No cameras: nothing to list; textures never play.
class NullCameraService final : public CameraImageService {
 public:
  std::vector<CameraDevice> devices() override;
  std::shared_ptr<CameraTexture> makeTexture(const std::string& device, int width, int height) override;
};

// The cameras of this machine: V4L2 where the build has it, else none.
std::unique_ptr<CameraImageService> makeSystemCameraService();

}  // namespace platform
