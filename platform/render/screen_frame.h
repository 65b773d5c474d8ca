// Where an object's local space lands on the screen: an origin and two axes in pixels of the view
// (origin lower-left, y up), per local unit. Sprites and UI graphics are drawn and hit-tested through it.
#pragma once

#include <optional>

#include "platform/core/math.h"

namespace platform {

struct ScreenFrame {
  Vec2 origin;
  Vec2 axisX{1, 0};
  Vec2 axisY{0, 1};

  Vec2 apply(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
  float determinant() const { return axisX.x * axisY.y - axisX.y * axisY.x; }
  // The local point under a screen point; empty when the frame is squashed flat.
  std::optional<Vec2> inverse(Vec2 screen) const {
    const float det = determinant();
    if (!(std::fabs(det) > 1e-12f)) return std::nullopt;
    const Vec2 d = screen - origin;
    return Vec2{(axisY.y * d.x - axisY.x * d.y) / det, (-axisX.y * d.x + axisX.x * d.y) / det};
  }
  // Axis-aligned bounds of a local rectangle on the screen.
  Rect bounds(const Rect& local) const {
    const Vec2 c[4] = {apply({local.x, local.y}), apply({local.x + local.w, local.y}),
                       apply({local.x, local.y + local.h}), apply({local.x + local.w, local.y + local.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
      x0 = std::fmin(x0, p.x);
      x1 = std::fmax(x1, p.x);
      y0 = std::fmin(y0, p.y);
      y1 = std::fmax(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

}  // namespace platform
