// A camera's view of the world mapped onto a draw target: world points to target pixels (y up).
#pragma once

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/draw_quad.h"
#include "platform/render/screen_frame.h"
#include "platform/scene/game_object.h"

namespace platform {

class WorldView {
 public:
  WorldView(const Camera& camera, const DrawTarget& target) : view_(camera.viewRect()), target_(target) {}
  bool usable() const { return view_.w > 0 && view_.h > 0 && std::isfinite(view_.w) && std::isfinite(view_.h); }
  Vec2 toPixels(Vec3 p) const {
    return {(p.x - view_.x) / view_.w * float(target_.width), (p.y - view_.y) / view_.h * float(target_.height)};
  }
  Vec2 pixelsPerUnit() const { return {float(target_.width) / view_.w, float(target_.height) / view_.h}; }
  // The object's local axes in target pixels.
  ScreenFrame frameOf(const GameObject& o) const {
    ScreenFrame f;
    f.origin = toPixels(o.transformPoint({0, 0, 0}));
    f.axisX = toPixels(o.transformPoint({1, 0, 0})) - f.origin;
    f.axisY = toPixels(o.transformPoint({0, 1, 0})) - f.origin;
    return f;
  }

 private:
  Rect view_;
  DrawTarget target_;
};

}  // namespace platform
