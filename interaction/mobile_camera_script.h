// Fills a UI background with the live picture of one of the device's cameras, chosen by which way it
// faces, and keeps the picture upright, unmirrored and at the camera's aspect ratio every frame.
#pragma once

#include <memory>

#include "platform/content/assets.h"
#include "platform/os/camera_service.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/aspect_ratio_fitter.h"
#include "platform/ui/raw_image.h"

class mobileCameraScript : public platform::Component {
 public:
  platform::CompRef<platform::RawImage> background;
  platform::CompRef<platform::AspectRatioFitter> fit;
  bool frontFacing = false;

  void start() override;
  void update() override;
  // The picture goes with the component: the device closes and every picture is forgotten at once.
  void onDestroy() override;
  void describeState(nlohmann::ordered_json& out) const override;

  bool isCamAvailable() const { return camAvailable; }
  const std::shared_ptr<platform::CameraTexture>& texture() const { return cameraTexture; }

  template <class B>
  static void describe(B& c) {
    c.field("background", &mobileCameraScript::background).field("fit", &mobileCameraScript::fit);
    c.field("frontFacing", &mobileCameraScript::frontFacing);
  }

 private:
  bool camAvailable = false;
  // Owned here alone: the picture, and the device, go when this component does (the scene ends).
  std::shared_ptr<platform::CameraTexture> cameraTexture;
  platform::SpriteRef defaultBackground;
};
