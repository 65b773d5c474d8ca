/*
 * Maps between screen pixels and the world rectangle the camera shows, both ways through
 * viewRect(). That rectangle is centred on the object's position; the object's rotation and scale
 * are not read. Screen y grows upwards like world y, so no conversion flips it.
 */
#include "platform/render/camera.h"

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {

float Camera::aspect() const {
  if (forcedAspect_ > 0) return forcedAspect_;
  const Services& s = services();
  // A screen without height gets a fixed aspect instead of a division by zero.
  return s.screenHeight > 0 ? float(s.screenWidth) / float(s.screenHeight) : 1.5f;
}

Rect Camera::viewRect() const {
  const Vec3 c = gameObject().position();
  const float h = orthographicSize * 2, wdt = h * aspect();
  return {c.x - wdt / 2, c.y - h / 2, wdt, h};
}

// On an 800x600 screen with orthographicSize 5 and the camera at (0, 0), pixel (400, 450) gives
// (0, -5 + 0.75 * 10) = (0, 2.5).
Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  const Services& s = services();
  const Rect v = viewRect();
  const float sw = float(std::max(1, s.screenWidth)), sh = float(std::max(1, s.screenHeight));
  const Vec3 c = gameObject().position();
  return {v.x + screen.x / sw * v.w, v.y + screen.y / sh * v.h, c.z + screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 p) const {
  const Services& s = services();
  const Rect v = viewRect();
  const Vec3 c = gameObject().position();
  return {(p.x - v.x) / v.w * float(s.screenWidth), (p.y - v.y) / v.h * float(s.screenHeight), p.z - c.z};
}

// Starts at the camera's own z, so hit distances count from the camera.
Ray Camera::screenPointToRay(Vec2 screen) const { return {screenToWorldPoint({screen.x, screen.y, 0})}; }

// Returns nullptr when no camera is enabled, so callers must check.
Camera* findMainCamera(const World& world) {
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  // Stops at the first tagged one: it is called several times a frame.
  world.visitActiveComponents<Camera>([&](Camera& cam) {
    if (!cam.isActiveAndEnabled()) return false;
    if (cam.gameObject().tag() == "MainCamera") tagged = &cam;
    if (!first) first = &cam;
    return tagged != nullptr;
  });
  return tagged ? tagged : first;
}

}  // namespace platform
