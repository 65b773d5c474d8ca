#include "platform/os/camera_service.h"

namespace platform {

// Out of line so each class's vtable lives in this one file.
CameraTexture::~CameraTexture() = default;
CameraImageService::~CameraImageService() = default;

bool NullCameraService::isAvailable() const { return false; }
std::vector<CameraDevice> NullCameraService::devices() { return {}; }
std::unique_ptr<CameraTexture> NullCameraService::open(const std::string&, int, int) { return nullptr; }

}  // namespace platform
