// Trigger entry and pointer picking over every enabled box collider of active objects.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/handle.h"

namespace platform {

class BoxCollider;
class GameObject;
class Input;
class World;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  float distance = 0;  // along the ray to the collider's near face
  Vec3 point;
};

class Physics {
 public:
  // Report trigger entries that began since the last step, to the components of both objects.
  void step(World& world);
  // Every collider hit by the ray with 0 <= distance <= maxDistance, nearest first; among equally near
  // ones the later-made collider comes first, as it is drawn on top.
  std::vector<RaycastHit> raycastAll(World& world, const Ray& ray, float maxDistance = 1e9f) const;
  std::optional<RaycastHit> raycast(World& world, const Ray& ray, float maxDistance = 1e9f) const;
  // Press, drag and release hooks for the primary pointer: to the collider hit at the press. It reads the
  // pointer as game code does, so none of them come while a modal overlay owns the pointer.
  void dispatchPointerHooks(World& world, const Input& input);

  // Pairs overlapping at the last step (with at least one trigger).
  size_t touchingPairs() const { return touching_.size(); }
  // The collider the held pointer went down on, or nullptr.
  BoxCollider* pressedCollider(const World& world) const;

 private:
  friend class BoxCollider;
  // Called by a collider when it wakes (once); colliders that are gone drop out by themselves.
  void registerCollider(const BoxCollider& collider);

  // A collider taking part in this step, its box in world space and its bounding rectangle.
  struct Body {
    BoxCollider* collider;
    const GameObject* object;
    uint64_t order;
    Vec2 center, axisX, axisY;
    float halfX, halfY;
    float minX, minY, maxX, maxY;
    bool trigger;
  };
  using PairKey = std::pair<uint64_t, uint64_t>;  // creation orders, lower first

  void collectBodies(World& world);
  void findPairs();
  void testPair(size_t i, size_t j);
  void buildGrid();
  void queryGrid(size_t body);

  std::vector<SlotId> colliders_;  // registered, in the order they woke
  std::vector<Body> bodies_;
  std::vector<size_t> triggers_;
  std::vector<std::pair<PairKey, std::pair<size_t, size_t>>> found_;  // this step's pairs by body index
  std::vector<PairKey> touching_;                                     // sorted

  // Spatial hash of the triggers' bounding rectangles, rebuilt each step when there are many triggers.
  struct CellRange {
    int64_t x0, y0, x1, y1;
  };
  double cellSize_ = 1;
  std::vector<CellRange> ranges_;
  std::vector<uint32_t> bucketStart_;
  std::vector<uint32_t> bucketItems_;
  std::vector<uint32_t> bucketFill_;
  std::vector<size_t> oversized_;  // triggers too large for the cells; tested against every body
  std::vector<size_t> stamp_;      // for each trigger, the last body that looked it up, + 1
  uint64_t bucketMask_ = 0;

  SlotId pressedCollider_;
};

}  // namespace platform
