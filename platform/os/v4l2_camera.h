// Cameras on Linux through V4L2 and libv4l2, which turns whatever the device sends (YUYV, MJPEG, ...) into
// YUV 4:2:0. Each playing texture streams on a thread of its own with memory-mapped buffers and hands its newest
// picture over through a LatestFrame; the device is closed when the texture stops or goes away.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/camera_service.h"

namespace platform {

// What a device told VIDIOC_QUERYCAP, as far as choosing cameras goes.
struct V4l2DeviceInfo {
  std::string path;       // "/dev/video0"
  std::string card;       // "Integrated Camera: Integrated C"
  std::string busInfo;    // "usb-0000:00:14.0-8", "platform:..."
  bool captures = false;  // a video capture node (not metadata, not output)
};

// Whether a camera faces the user. V4L2 does not say, so we guess from what the driver names it: the
// built-in camera of a laptop or tablet (card naming it "Integrated", "Built-in", "FaceTime", "Front" or
// "User-facing") faces the user; any other camera, a USB webcam or a "Rear"/"Back" module, counts as facing
// away, because it points wherever someone turned it.
bool v4l2FacesUser(const V4l2DeviceInfo& info);

// The cameras among these nodes, in path order; names are the card and the path ("Integrated Camera
// (/dev/video0)"), so two cameras of one model stay apart.
std::vector<CameraDevice> v4l2CameraList(std::vector<V4l2DeviceInfo> nodes);

// The size to ask the driver for: the size wanted, each side kept within 1..4096, and at least 1x1.
void v4l2RequestSize(int wantedW, int wantedH, int& w, int& h);

// A driver's I420 picture: its size with luma rows `stride` bytes apart (chroma rows half that), and a copy
// of it packed (see i420Bytes).
size_t v4l2I420Bytes(int stride, int height);
void v4l2CopyI420(const uint8_t* src, int stride, int width, int height, uint8_t* dst);

// What the "video*" nodes of `dir` say about themselves (plain open and VIDIOC_QUERYCAP); a node that does
// not open or answer is left out.
std::vector<V4l2DeviceInfo> v4l2ScanNodes(const std::string& dir);

#if NAILSALON_HAVE_V4L2
class V4l2CameraService final : public CameraImageService {
 public:
  // `dir`: where the device nodes are (tests point it elsewhere).
  explicit V4l2CameraService(std::string dir = "/dev");
  ~V4l2CameraService() override;
  std::vector<CameraDevice> devices() override;
  std::shared_ptr<CameraTexture> makeTexture(const std::string& device, int width, int height) override;
  void update() override;

  struct Stream;

 private:
  std::string dir_;
  std::vector<V4l2DeviceInfo> known_;  // from the last devices()
  std::vector<std::weak_ptr<Stream>> streams_;
};
#endif

}  // namespace platform
