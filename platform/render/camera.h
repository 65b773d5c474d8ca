// An orthographic camera looking along +z. Its aspect can be forced; the window letterboxes to it.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;  // half the view height, world units
  Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

  // Width over height of the view; 0 means "the screen's own".
  void setAspect(float aspect) { forcedAspect_ = aspect; }
  float aspect() const;
  float forcedAspect() const { return forcedAspect_; }

  // The world rectangle the camera shows.
  Rect viewRect() const;
  // Screen pixels (origin lower-left of the game view; z = distance from the camera) to world, and back.
  Vec3 screenToWorldPoint(Vec3 screen) const;
  Vec3 worldToScreenPoint(Vec3 world) const;
  Ray screenPointToRay(Vec2 screen) const;

  template <class B>
  static void describe(B& c) {
    c.field("orthographicSize", &Camera::orthographicSize).field("backgroundColor", &Camera::backgroundColor);
    c.field("aspect", &Camera::forcedAspect_);
  }

 private:
  float forcedAspect_ = 0;
};

// The main camera of a store: the first active camera tagged "MainCamera", else the first active camera.
Camera* findMainCamera(const World& world);

}  // namespace platform
