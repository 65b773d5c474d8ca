// A 2D box collider: a rectangle in its object's plane (turned and scaled with it), with a depth along z
// for picking. Enabled and disabled like any component.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

// A box in world space: its centre, its two unit axes and half its size along each.
struct WorldBox {
  Vec2 center;
  Vec2 axisX{1, 0}, axisY{0, 1};
  float halfX = 0, halfY = 0;
};

class BoxCollider : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset{0, 0};
  bool isTrigger = false;
  float depth = 0.2f;

  BoxCollider();

  // Joins the physics of its world, which from then on finds it for triggers and picking.
  void awake() override;
  void describeState(nlohmann::ordered_json& out) const override;

  // The four corners in world space (counter-clockwise from lower-left while the scale is positive).
  std::array<Vec2, 4> worldCorners() const;
  // The box from the object's world position, z angle and lossy scale; size and offset are local units.
  WorldBox worldBox() const;
  // World z of the face nearest a camera looking along +z (the object's world z - depth / 2).
  float nearZ() const;
  // Whether a world point (x, y) lies inside the box (edges included).
  bool containsPoint(Vec2 world) const;
  // Rises with every collider made: a later one is drawn on top and picked first among equals.
  uint64_t creationOrder() const { return creationOrder_; }

  template <class B>
  static void describe(B& c) {
    c.field("size", &BoxCollider::size).field("offset", &BoxCollider::offset);
    c.field("isTrigger", &BoxCollider::isTrigger).field("depth", &BoxCollider::depth);
  }

 private:
  uint64_t creationOrder_;
};

}  // namespace platform
