/*
 * Turns a collider's local size and offset into world-space shapes, computed afresh from the
 * object's transform on every call, so a moved object needs no update here. Trigger tests and
 * picking both rest on worldBox(), picking through containsPoint() and then nearZ() for the
 * distance. A collider is unknown to physics until awake() has registered it.
 */
#include "platform/physics/box_collider.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// Never reset, so an order is not reused; physics keys its touching pairs on these numbers.
uint64_t gNextColliderOrder = 1;

}  // namespace

BoxCollider::BoxCollider() : creationOrder_(gNextColliderOrder++) {}

void BoxCollider::awake() { services().physics().registerCollider(*this); }

void BoxCollider::describeState(nlohmann::ordered_json& out) const {
  out["size"] = {size.x, size.y};
  out["isTrigger"] = isTrigger;
}

// The offset is scaled first, then turned. At (10, 0) with angle 90, scale 2, offset (1, 0) and
// size (1, 3), axisX is (0, 1), the centre (10, 2) and the halves 1 and 3.
WorldBox BoxCollider::worldBox() const {
  const GameObject& o = gameObject();
  const Vec3 p = o.position();
  const Vec3 s = o.lossyScale();
  const float angle = o.eulerAngles().z;
  WorldBox b;
  // Most colliders never turn: skip the trigonometry for them.
  if (angle != 0) {
    const float r = angle * kDegToRad;
    const float c = std::cos(r), sn = std::sin(r);
    b.axisX = {c, sn};
    b.axisY = {-sn, c};
  }
  const float ox = offset.x * s.x, oy = offset.y * s.y;
  b.center = {p.x + ox * b.axisX.x + oy * b.axisY.x, p.y + ox * b.axisX.y + oy * b.axisY.y};
  // A negative scale must not give a negative half size, or containsPoint() would reject every
  // point.
  b.halfX = std::fabs(size.x * s.x) * 0.5f;
  b.halfY = std::fabs(size.y * s.y) * 0.5f;
  return b;
}

std::array<Vec2, 4> BoxCollider::worldCorners() const {
  const GameObject& o = gameObject();
  const Vec3 p = o.position();
  const Vec3 s = o.lossyScale();
  const float angle = o.eulerAngles().z;
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  const Vec2 local[4] = {{offset.x - hx, offset.y - hy},
                         {offset.x + hx, offset.y - hy},
                         {offset.x + hx, offset.y + hy},
                         {offset.x - hx, offset.y + hy}};
  std::array<Vec2, 4> out;
  for (int i = 0; i < 4; ++i) {
    const Vec2 turned = rotateDegrees({local[i].x * s.x, local[i].y * s.y}, angle);
    out[static_cast<size_t>(i)] = {p.x + turned.x, p.y + turned.y};
  }
  return out;
}

// Unlike size, depth is not multiplied by the object's scale.
float BoxCollider::nearZ() const { return gameObject().position().z - depth * 0.5f; }

bool BoxCollider::containsPoint(Vec2 world) const {
  const WorldBox b = worldBox();
  const float dx = world.x - b.center.x, dy = world.y - b.center.y;
  const float along = dx * b.axisX.x + dy * b.axisX.y;
  const float across = dx * b.axisY.x + dy * b.axisY.y;
  return std::fabs(along) <= b.halfX && std::fabs(across) <= b.halfY;
}

}  // namespace platform
