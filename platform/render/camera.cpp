#include "platform/render/camera.h"

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {

float Camera::aspect() const {
  if (forcedAspect_ > 0) return forcedAspect_;
  const World& w = world();
  return w.screenHeight() > 0 ? float(w.screenWidth()) / float(w.screenHeight()) : 1.5f;
}

Rect Camera::viewRect() const {
  const Vec3 c = gameObject().position();
  const float h = orthographicSize * 2, wdt = h * aspect();
  return {c.x - wdt / 2, c.y - h / 2, wdt, h};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  const World& w = world();
  const Rect v = viewRect();
  const float sw = float(std::max(1, w.screenWidth())), sh = float(std::max(1, w.screenHeight()));
  const Vec3 c = gameObject().position();
  return {v.x + screen.x / sw * v.w, v.y + screen.y / sh * v.h, c.z + screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 p) const {
  const World& w = world();
  const Rect v = viewRect();
  const Vec3 c = gameObject().position();
  return {(p.x - v.x) / v.w * float(w.screenWidth()), (p.y - v.y) / v.h * float(w.screenHeight()), p.z - c.z};
}

Ray Camera::screenPointToRay(Vec2 screen) const { return {screenToWorldPoint({screen.x, screen.y, 0})}; }

}  // namespace platform
