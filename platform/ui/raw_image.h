// A UI picture from pixels made by code (a photo, a generated pattern), shown over its rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_codec.h"

namespace platform {

class RawImage : public Graphic {
 public:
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

  bool catchesPointer() const override { return raycastTarget; }

  template <class B>
  static void describe(B& c) {
    c.field("color", &RawImage::color).field("uvRect", &RawImage::uvRect);
    c.field("raycastTarget", &RawImage::raycastTarget);
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
  uint64_t version_ = 0;
};

}  // namespace platform
