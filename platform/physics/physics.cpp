#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// Up to this many triggers each test every collider directly; with more, the triggers go into a spatial
// hash that every collider looks itself up in. Either way the cost grows with the number of colliders.
constexpr size_t kDirectTriggerLimit = 16;
// A body covering more cells than this stays out of the hash: as a trigger it is tested against every
// collider, as a collider against every trigger.
constexpr int64_t kMaxCellsPerBody = 64;
// Cell coordinates are clamped here so that far-away (or absurd) positions never overflow.
constexpr double kCellCoordLimit = 1099511627776.0;  // 2^40

int64_t cellCoord(double v) {
  const double c = std::floor(v);
  return static_cast<int64_t>(std::clamp(c, -kCellCoordLimit, kCellCoordLimit));
}

uint64_t cellHash(int64_t x, int64_t y) {
  uint64_t h = static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull;
  h ^= static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full;
  return h ^ (h >> 29);
}

bool finite(float v) { return std::isfinite(v); }

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Half a box's extent along `axis`, from its centre.
float radiusAlong(Vec2 axisX, Vec2 axisY, float halfX, float halfY, Vec2 axis) {
  return halfX * std::fabs(dot(axisX, axis)) + halfY * std::fabs(dot(axisY, axis));
}

// Components of `object` that should hear a hook now, collected first: a hook may add or remove some.
std::vector<CompRef<Component>> listeners(const GameObject& object) {
  std::vector<CompRef<Component>> out;
  for (auto& c : object.components())
    if (c->isActiveAndEnabled()) out.emplace_back(c.get());
  return out;
}

template <class Fn>
void sendToObject(World& world, const SlotId& colliderId, Fn&& hook) {
  auto* collider = world.componentAt(colliderId);
  if (!collider) return;
  for (auto& ref : listeners(collider->gameObject()))
    if (Component* c = world.componentAt(ref.id()); c && c->isActiveAndEnabled()) hook(*c);
}

}  // namespace

void Physics::registerCollider(const BoxCollider& collider) { colliders_.push_back(collider.slotId()); }

BoxCollider* Physics::pressedCollider(const World& world) const {
  return static_cast<BoxCollider*>(world.componentAt(pressedCollider_));
}

// --- Triggers ------------------------------------------------------------------------------------

void Physics::collectBodies(World& world) {
  bodies_.clear();
  triggers_.clear();
  size_t kept = 0;
  for (size_t k = 0; k < colliders_.size(); ++k) {
    // Only colliders register here, and a live slot id names the same component it did; the slot
    // generation makes a reused slot read as gone, and gone colliders leave the list.
    auto* c = static_cast<BoxCollider*>(world.componentAt(colliders_[k]));
    if (!c) continue;
    colliders_[kept++] = colliders_[k];
    if (!c->isActiveAndEnabled()) continue;
    const WorldBox b = c->worldBox();
    const float ex = b.halfX * std::fabs(b.axisX.x) + b.halfY * std::fabs(b.axisY.x);
    const float ey = b.halfX * std::fabs(b.axisX.y) + b.halfY * std::fabs(b.axisY.y);
    if (!finite(b.center.x) || !finite(b.center.y) || !finite(ex) || !finite(ey)) continue;
    Body body{c,       &c->gameObject(), c->creationOrder(), b.center,        b.axisX,         b.axisY,     b.halfX,
              b.halfY, b.center.x - ex,  b.center.y - ey,    b.center.x + ex, b.center.y + ey, c->isTrigger};
    if (body.trigger) triggers_.push_back(bodies_.size());
    bodies_.push_back(body);
  }
  colliders_.resize(kept);
}

void Physics::testPair(size_t i, size_t j) {
  if (i == j) return;
  const Body& a = bodies_[i];
  const Body& b = bodies_[j];
  // Two triggers find each other both ways; keep the pair once.
  if (b.trigger && j < i) return;
  if (a.object == b.object) return;
  if (a.maxX <= b.minX || b.maxX <= a.minX || a.maxY <= b.minY || b.maxY <= a.minY) return;
  // Separating axes: the two edge directions of each box.
  const Vec2 d = b.center - a.center;
  const Vec2 axes[4] = {a.axisX, a.axisY, b.axisX, b.axisY};
  for (const Vec2& n : axes) {
    const float ra = radiusAlong(a.axisX, a.axisY, a.halfX, a.halfY, n);
    const float rb = radiusAlong(b.axisX, b.axisY, b.halfX, b.halfY, n);
    if (!(std::fabs(dot(d, n)) < ra + rb)) return;
  }
  if (a.order < b.order)
    found_.push_back({{a.order, b.order}, {i, j}});
  else
    found_.push_back({{b.order, a.order}, {j, i}});
}

void Physics::buildGrid() {
  // Cells about as large as an average body, so most bodies touch one to four cells.
  double total = 0;
  for (auto& b : bodies_) total += std::max(b.maxX - b.minX, b.maxY - b.minY);
  cellSize_ = bodies_.empty() ? 1.0 : total / double(bodies_.size());
  if (!(cellSize_ > 1e-4)) cellSize_ = 1.0;
  const double inv = 1.0 / cellSize_;

  ranges_.resize(bodies_.size());
  for (size_t i = 0; i < bodies_.size(); ++i) {
    const Body& b = bodies_[i];
    CellRange r{cellCoord(b.minX * inv), cellCoord(b.minY * inv), cellCoord(b.maxX * inv), cellCoord(b.maxY * inv)};
    const int64_t w = r.x1 - r.x0 + 1, h = r.y1 - r.y0 + 1;
    if (w > kMaxCellsPerBody || h > kMaxCellsPerBody || w * h > kMaxCellsPerBody) r.x1 = r.x0 - 1;  // oversized
    ranges_[i] = r;
  }
  // Only the triggers go into the hash; every body then looks up the triggers in its cells.
  oversized_.clear();
  size_t entries = 0;
  for (size_t i : triggers_) {
    const CellRange& r = ranges_[i];
    if (r.x1 < r.x0)
      oversized_.push_back(i);
    else
      entries += static_cast<size_t>((r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1));
  }
  size_t buckets = 16;
  while (buckets < entries * 2) buckets *= 2;
  bucketMask_ = buckets - 1;
  bucketStart_.assign(buckets + 1, 0);
  // Counting sort of (bucket, trigger) entries: count, prefix sums, fill.
  for (size_t i : triggers_) {
    const CellRange& r = ranges_[i];
    for (int64_t y = r.y0; y <= r.y1 && r.x1 >= r.x0; ++y)
      for (int64_t x = r.x0; x <= r.x1; ++x) ++bucketStart_[(cellHash(x, y) & bucketMask_) + 1];
  }
  for (size_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
  bucketItems_.resize(entries);
  bucketFill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  for (size_t i : triggers_) {
    const CellRange& r = ranges_[i];
    for (int64_t y = r.y0; y <= r.y1 && r.x1 >= r.x0; ++y)
      for (int64_t x = r.x0; x <= r.x1; ++x)
        bucketItems_[bucketFill_[cellHash(x, y) & bucketMask_]++] = static_cast<uint32_t>(i);
  }
  stamp_.assign(bodies_.size(), 0);
}

void Physics::queryGrid(size_t j) {
  const CellRange& r = ranges_[j];
  if (r.x1 < r.x0) {  // too large for the cells: test every trigger
    for (size_t i : triggers_) testPair(i, j);
    return;
  }
  for (size_t i : oversized_) testPair(i, j);
  for (int64_t y = r.y0; y <= r.y1; ++y)
    for (int64_t x = r.x0; x <= r.x1; ++x) {
      const uint64_t bucket = cellHash(x, y) & bucketMask_;
      for (uint32_t k = bucketStart_[bucket]; k < bucketStart_[bucket + 1]; ++k) {
        const uint32_t i = bucketItems_[k];
        // A trigger in several shared cells (or a bucket shared by other cells) is tested once.
        if (stamp_[i] == j + 1) continue;
        stamp_[i] = j + 1;
        testPair(i, j);
      }
    }
}

void Physics::findPairs() {
  found_.clear();
  if (triggers_.empty()) return;
  if (triggers_.size() <= kDirectTriggerLimit) {
    for (size_t i : triggers_)
      for (size_t j = 0; j < bodies_.size(); ++j) testPair(i, j);
  } else {
    buildGrid();
    for (size_t j = 0; j < bodies_.size(); ++j) queryGrid(j);
  }
  std::sort(found_.begin(), found_.end(), [](auto& a, auto& b) { return a.first < b.first; });
}

void Physics::step(World& world) {
  collectBodies(world);
  findPairs();

  // Pairs that began overlapping since the last step; the rest are remembered, the others forgotten.
  std::vector<std::pair<SlotId, SlotId>> entered;
  std::vector<PairKey> now;
  now.reserve(found_.size());
  auto before = touching_.begin();  // both lists are sorted: one walk compares them
  for (auto& [key, index] : found_) {
    now.push_back(key);
    while (before != touching_.end() && *before < key) ++before;
    if (before == touching_.end() || *before != key)
      entered.emplace_back(bodies_[index.first].collider->slotId(), bodies_[index.second].collider->slotId());
  }
  touching_.swap(now);
  bodies_.clear();  // hooks below may destroy what the bodies point at

  for (auto& [a, b] : entered) {
    // Each side hears about the other's collider, as long as both are still there.
    sendToObject(world, a, [&](Component& c) {
      if (auto* other = static_cast<BoxCollider*>(world.componentAt(b))) c.onTriggerEnter(*other);
    });
    sendToObject(world, b, [&](Component& c) {
      if (auto* other = static_cast<BoxCollider*>(world.componentAt(a))) c.onTriggerEnter(*other);
    });
  }
}

// --- Picking -------------------------------------------------------------------------------------

std::vector<RaycastHit> Physics::raycastAll(World& world, const Ray& ray, float maxDistance) const {
  struct Candidate {
    RaycastHit hit;
    uint64_t order;
  };
  std::vector<Candidate> found;
  const Vec2 p{ray.origin.x, ray.origin.y};
  for (auto& id : colliders_) {
    auto* c = static_cast<BoxCollider*>(world.componentAt(id));
    if (!c || !c->isActiveAndEnabled() || !c->containsPoint(p)) continue;
    const float z = c->nearZ();
    const float distance = z - ray.origin.z;
    if (!(distance >= 0 && distance <= maxDistance)) continue;
    found.push_back({{c, distance, {p.x, p.y, z}}, c->creationOrder()});
  }
  std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
    if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
    return a.order > b.order;
  });
  std::vector<RaycastHit> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(f.hit);
  return out;
}

std::optional<RaycastHit> Physics::raycast(World& world, const Ray& ray, float maxDistance) const {
  auto hits = raycastAll(world, ray, maxDistance);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

void Physics::dispatchPointerHooks(World& world, const Input& input) {
  // A press that a modal overlay took is over for the colliders: no more drags and no release.
  if (!input.pointerHeld() && !input.pointerReleasedThisFrame()) pressedCollider_ = {};
  if (input.pointerPressedThisFrame()) {
    pressedCollider_ = {};
    if (Camera* camera = findMainCamera(world))
      if (auto hit = raycast(world, camera->screenPointToRay(input.pointerPosition()))) {
        pressedCollider_ = hit->collider->slotId();
        sendToObject(world, pressedCollider_, [](Component& c) { c.onPointerDown(); });
      }
  } else if (input.pointerHeld()) {
    // Every frame while held, moved or not.
    sendToObject(world, pressedCollider_, [](Component& c) { c.onPointerDrag(); });
  }
  if (input.pointerReleasedThisFrame()) {
    // The release goes to what was pressed, wherever the pointer is now.
    const SlotId pressed = pressedCollider_;
    pressedCollider_ = {};
    sendToObject(world, pressed, [](Component& c) { c.onPointerUp(); });
  }
}

}  // namespace platform
