/*
 * Start opens the first camera that faces the wanted way and gives its picture to the background.
 * From then on update refits that background from the size, mirroring and rotation the camera
 * reports. camAvailable links the two: it turns true only at the end of start, so update never
 * reaches for a texture that was not made.
 */
#include "interaction/mobile_camera_script.h"

#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"

void mobileCameraScript::start() {
  platform::RawImage* image = background.get();
  defaultBackground = image ? image->texture : nullptr;
  const std::vector<platform::CameraDevice> devices = services().camera().devices();
  if (devices.empty()) return;
  for (const platform::CameraDevice& device : devices) {
    if (device.isFrontFacing == frontFacing) {
      cameraTexture = services().camera().makeTexture(device.name, services().screenWidth, services().screenHeight);
      break;
    }
  }
  if (!cameraTexture) {
    platform::logInfo("No back camera found");
    return;
  }
  cameraTexture->play();
  if (image) {
    image->showCamera(cameraTexture);
  } else {
    platform::logError("mobileCameraScript on \"" + gameObject().name() + "\": no background to show the camera on");
  }
  camAvailable = true;
}

void mobileCameraScript::update() {
  if (!camAvailable) return;
  const int w = cameraTexture->width(), h = cameraTexture->height();
  // With a height of 0 the ratio is left as it was, avoiding a division by zero; 1280 by 720 gives
  // about 1.78.
  if (platform::AspectRatioFitter* f = fit.get(); f && h > 0) f->aspectRatio = float(w) / float(h);
  if (platform::RawImage* image = background.get()) {
    platform::GameObject& rect = image->gameObject();
    rect.setLocalScale(cameraTexture->videoVerticallyMirrored() ? platform::Vec3{1, -1, 1} : platform::Vec3{1, 1, 1});
    rect.setLocalEulerAngles({0, 0, -float(cameraTexture->videoRotationAngle())});
  }
}

void mobileCameraScript::onDestroy() {
  // With the flag down, update returns before it could use the emptied pointer.
  camAvailable = false;
  cameraTexture.reset();
}

void mobileCameraScript::describeState(nlohmann::ordered_json& out) const {
  out["camAvailable"] = camAvailable;
  out["cameraPlaying"] = cameraTexture && cameraTexture->isPlaying();
}
