// A UI picture shown over its rectangle: a live camera picture while one is given and delivering, else
// pixels made by code (a generated pattern), else its texture from the content.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/content/assets.h"
#include "platform/core/math.h"
#include "platform/os/camera_service.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_codec.h"

namespace platform {

class RawImage : public Graphic {
 public:
  SpriteRef texture;  // the content's picture
  Color color;
  Rect uvRect{0, 0, 1, 1};  // the part of the pixels shown, 0..1 from the lower-left corner
  bool raycastTarget = true;

  // Pixels row by row from the top, each 0xRRGGBBAA. A buffer of the wrong length is refused (logged).
  void setPixels(int width, int height, std::vector<uint32_t> rgba);
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  const std::vector<uint32_t>& pixels() const { return pixels_; }
  // Goes up with every setPixels, so a drawn copy knows when it is stale.
  uint64_t pixelsVersion() const { return version_; }

  // Show a live camera picture. The image does not keep the camera alive: once its owner lets go, the
  // image shows what it showed before.
  void showCamera(const std::shared_ptr<CameraTexture>& camera) { camera_ = camera; }
  std::shared_ptr<CameraTexture> camera() const { return camera_.lock(); }

  bool catchesPointer() const override { return raycastTarget; }
  void describeState(nlohmann::ordered_json& out) const override;

  template <class B>
  static void describe(B& c) {
    c.field("texture", &RawImage::texture).field("color", &RawImage::color).field("uvRect", &RawImage::uvRect);
    c.field("raycastTarget", &RawImage::raycastTarget);
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
  uint64_t version_ = 0;
  std::weak_ptr<CameraTexture> camera_;
};

}  // namespace platform
