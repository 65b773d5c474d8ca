// The tween service: animates an object's position, local position, scale or z rotation towards targets,
// over a time or at a speed, with an ease and a loop type. One tween per kind per object: the newest wins.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/handle.h"

namespace platform {

enum class Ease { Linear, OutElastic };
enum class LoopType { None, Loop, PingPong };
// Position is the world position; Rotation is the world z angle in degrees.
enum class TweenKind { Position, LocalPosition, Scale, Rotation };
inline constexpr int kTweenKindCount = 4;

// Normalised ease: f(0) = 0, f(1) = 1.
float applyEase(Ease ease, float t);

// Target values; an axis left empty keeps its value. A rotation reads z only.
struct TweenTarget {
  std::optional<float> x, y, z;
};

class TweenService;

// A started tween, to be tuned right after starting (ease, loop, speed) in the same step.
// Tuning a tween that has ended or was replaced does nothing.
class TweenHandle {
 public:
  TweenHandle(TweenService* service, uint64_t id) : service_(service), id_(id) {}
  TweenHandle& ease(Ease e);
  TweenHandle& loop(LoopType l);
  // Duration = distance to the target / speed (units or degrees per second), fixed now.
  TweenHandle& speed(float unitsPerSecond);
  uint64_t id() const { return id_; }
  // Whether the tween is still running.
  bool running() const;
  // Its duration in seconds (0 when it is no longer running).
  float duration() const;

 private:
  TweenService* service_;
  uint64_t id_;
};

class TweenService {
 public:
  // Start a tween of `kind` on `object` to `target` over `seconds` (linear, no loop unless tuned).
  // The start values are read now; a running tween of the same kind on the object is replaced.
  TweenHandle start(GameObject& object, TweenKind kind, TweenTarget target, float seconds);

  // Shorthands.
  TweenHandle move(GameObject& o, Vec3 to, float seconds) {
    return start(o, TweenKind::Position, {to.x, to.y, to.z}, seconds);
  }
  TweenHandle moveX(GameObject& o, float x, float seconds) {
    return start(o, TweenKind::Position, {x, {}, {}}, seconds);
  }
  TweenHandle moveY(GameObject& o, float y, float seconds) {
    return start(o, TweenKind::Position, {{}, y, {}}, seconds);
  }
  TweenHandle moveZ(GameObject& o, float z, float seconds) {
    return start(o, TweenKind::Position, {{}, {}, z}, seconds);
  }
  TweenHandle moveLocal(GameObject& o, Vec3 to, float seconds) {
    return start(o, TweenKind::LocalPosition, {to.x, to.y, to.z}, seconds);
  }
  TweenHandle moveLocalX(GameObject& o, float x, float seconds) {
    return start(o, TweenKind::LocalPosition, {x, {}, {}}, seconds);
  }
  TweenHandle moveLocalY(GameObject& o, float y, float seconds) {
    return start(o, TweenKind::LocalPosition, {{}, y, {}}, seconds);
  }
  TweenHandle moveLocalZ(GameObject& o, float z, float seconds) {
    return start(o, TweenKind::LocalPosition, {{}, {}, z}, seconds);
  }
  TweenHandle scale(GameObject& o, float x, float y, float seconds) {
    return start(o, TweenKind::Scale, {x, y, {}}, seconds);
  }
  TweenHandle rotateZ(GameObject& o, float z, float seconds) {
    return start(o, TweenKind::Rotation, {{}, {}, z}, seconds);
  }

  // Stop every tween of the object, leaving it where it is.
  void stopAll(const SlotId& object);
  // Stop the object's tween of one kind, leaving it where it is.
  void stop(const SlotId& object, TweenKind kind);
  bool isTweening(const SlotId& object) const;
  bool isTweening(const SlotId& object, TweenKind kind) const;
  // Running tweens.
  size_t count() const { return live_; }

  // Advance every tween by `dt` seconds; tweens of destroyed objects are dropped.
  void advance(World& world, double dt);

 private:
  friend class TweenHandle;
  struct Tween {
    uint64_t id;
    SlotId object;
    TweenKind kind;
    std::array<bool, 3> axis{};  // which of x, y, z the tween drives
    Vec3 from{};
    Vec3 to{};
    double duration = 0;
    double elapsed = 0;
    Ease ease = Ease::Linear;
    LoopType loop = LoopType::None;
    bool dead = false;
  };
  // Tween index + 1 for each kind of an object; 0 for none.
  using KindSlots = std::array<uint32_t, kTweenKindCount>;

  Tween* findById(uint64_t id);
  const Tween* findById(uint64_t id) const;
  void kill(size_t index);
  void compact();
  // Where the tween puts its object at this elapsed time.
  Vec3 valueAt(const Tween& t) const;

  std::vector<Tween> tweens_;  // in start order, so ids ascend
  std::unordered_map<SlotId, KindSlots, SlotIdHash> byObject_;
  uint64_t nextId_ = 1;
  size_t live_ = 0;
  size_t dead_ = 0;
  int advancing_ = 0;  // >0 while advancing: removals only mark, the sweep comes after
};

}  // namespace platform
