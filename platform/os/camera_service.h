// The camera seam: lists cameras and streams one into a texture. Desktop builds have no camera
// and use NullCameraService.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct CameraDevice {
  std::string name;
  bool isFrontFacing = false;
};

// A live camera picture. Width and height are what the camera delivers, which may differ from
// the size asked for; draw it flipped and rotated as the two video* values say.
class CameraTexture {
 public:
  virtual ~CameraTexture();
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual bool videoVerticallyMirrored() const = 0;
  virtual int videoRotationAngle() const = 0;  // degrees clockwise: 0, 90, 180 or 270
  virtual void play() = 0;
  virtual void stop() = 0;
  virtual bool isPlaying() const = 0;
};

class CameraImageService {
 public:
  virtual ~CameraImageService();
  virtual bool isAvailable() const = 0;
  virtual std::vector<CameraDevice> devices() = 0;
  // Null when the device is unknown or cannot be opened.
  virtual std::unique_ptr<CameraTexture> open(const std::string& device, int width, int height) = 0;
};

// No cameras: nothing to list, nothing opens.
class NullCameraService final : public CameraImageService {
 public:
  bool isAvailable() const override;
  std::vector<CameraDevice> devices() override;
  std::unique_ptr<CameraTexture> open(const std::string& device, int width, int height) override;
};

}  // namespace platform
