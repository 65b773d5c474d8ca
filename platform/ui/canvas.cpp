/*
 * Converts between screen pixels and canvas units by height alone: with a reference height of
 * 1024, a 1024 by 512 view has scale 0.5 and measures 2048 by 1024 units.
 */
#include "platform/ui/canvas.h"

#include <cmath>

namespace platform {
namespace {

constexpr float kDefaultReferenceHeight = 1024;

}  // namespace

float Canvas::scaleFor(float screenHeight) const {
  const float ref = referenceResolution.y > 0 && std::isfinite(referenceResolution.y) ? referenceResolution.y
                                                                                      : kDefaultReferenceHeight;
  return screenHeight > 0 ? screenHeight / ref : 0.0f;
}

Vec2 Canvas::sizeFor(float screenWidth, float screenHeight) const {
  const float s = scaleFor(screenHeight);
  // A zero scale would divide by zero below.
  if (!(s > 0)) return {0, 0};
  return {screenWidth / s, screenHeight / s};
}

}  // namespace platform
