// A 2D box collider: a rectangle in its object's plane (turned and scaled with it), with a depth along z
// for picking. Enabled and disabled like any component.
#pragma once

#include <array>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

class BoxCollider : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset{0, 0};
  bool isTrigger = false;
  float depth = 0.2f;

  // The four corners in world space (counter-clockwise from lower-left).
  std::array<Vec2, 4> worldCorners() const;
  // World z of the face nearest a camera looking along +z.
  float nearZ() const;
  // Whether a world point (x, y) lies inside the box.
  bool containsPoint(Vec2 world) const;

  template <class B>
  static void describe(B& c) {
    c.field("size", &BoxCollider::size).field("offset", &BoxCollider::offset);
    c.field("isTrigger", &BoxCollider::isTrigger).field("depth", &BoxCollider::depth);
  }
};

}  // namespace platform
