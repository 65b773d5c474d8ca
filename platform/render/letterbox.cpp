/*
 * Fits a rectangle of the wanted aspect into the window, at full height or full width, and centres
 * it.
 */
#include "platform/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

SDL_Rect letterbox(int windowW, int windowH, float aspect) {
  // Written as !(aspect > 0) so that NaN is caught too.
  if (windowW <= 0 || windowH <= 0 || !(aspect > 0) || !std::isfinite(aspect))
    return {0, 0, std::max(0, windowW), std::max(0, windowH)};
  const double window = double(windowW) / double(windowH);
  if (window > double(aspect)) {
    // Wider than the game: bars left and right.
    const int w = std::clamp(int(std::lround(double(windowH) * aspect)), 1, windowW);
    // A 1000 x 500 window at aspect 1.5 gives w = 750 and x = 125.
    return {(windowW - w) / 2, 0, w, windowH};
  }
  const int h = std::clamp(int(std::lround(double(windowW) / aspect)), 1, windowH);
  return {0, (windowH - h) / 2, windowW, h};
}

}  // namespace platform
