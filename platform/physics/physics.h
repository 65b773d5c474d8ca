// Trigger entry and pointer picking over every enabled box collider of active objects.
#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/handle.h"

namespace platform {

class BoxCollider;
class World;

// A ray from a camera: starts at `origin`, goes along +z (orthographic cameras look straight ahead).
struct Ray {
  Vec3 origin;
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  float distance = 0;  // along the ray to the collider's near face
  Vec3 point;
};

class Physics {
 public:
  // Report trigger entries that began since the last step, to the components of both objects.
  void step(World& world);
  // Every collider hit by the ray within maxDistance, nearest first.
  std::vector<RaycastHit> raycastAll(World& world, const Ray& ray, float maxDistance = 1e9f) const;
  std::optional<RaycastHit> raycast(World& world, const Ray& ray, float maxDistance = 1e9f) const;
  // Press, drag and release hooks for the primary pointer: to the collider hit at the press.
  void dispatchPointerHooks(World& world);

 private:
  struct PairHash {
    size_t operator()(const std::pair<SlotId, SlotId>& p) const noexcept {
      return SlotIdHash()(p.first) * 31 + SlotIdHash()(p.second);
    }
  };
  std::unordered_set<std::pair<SlotId, SlotId>, PairHash> touching_;
  SlotId pressedCollider_;
};

}  // namespace platform
