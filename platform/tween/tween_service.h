// The tween service: animates an object's position, local position, scale or z rotation towards targets,
// over a time or at a speed, with an ease and a loop type. One tween per kind per object: the newest wins.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/handle.h"

namespace platform {

enum class Ease { Linear, OutElastic };
enum class LoopType { None, Loop, PingPong };
// Position is the world position; Rotation is the world z angle in degrees.
enum class TweenKind { Position, LocalPosition, Scale, Rotation };

// Normalised ease: f(0) = 0, f(1) = 1.
float applyEase(Ease ease, float t);

// Target values; an axis left empty keeps its value.
struct TweenTarget {
  std::optional<float> x, y, z;
};

class TweenService;

// A started tween, to be tuned right after starting (ease, loop, speed) in the same step.
class TweenHandle {
 public:
  TweenHandle(TweenService* service, uint64_t id) : service_(service), id_(id) {}
  TweenHandle& ease(Ease e);
  TweenHandle& loop(LoopType l);
  // Duration = distance to the target / speed (units or degrees per second).
  TweenHandle& speed(float unitsPerSecond);
  uint64_t id() const { return id_; }

 private:
  TweenService* service_;
  uint64_t id_;
};

class TweenService {
 public:
  // Start a tween of `kind` on `object` to `target` over `seconds` (linear, no loop unless tuned).
  TweenHandle start(GameObject& object, TweenKind kind, TweenTarget target, float seconds);

  // Shorthands.
  TweenHandle move(GameObject& o, Vec3 to, float seconds) { return start(o, TweenKind::Position, {to.x, to.y, to.z}, seconds); }
  TweenHandle moveX(GameObject& o, float x, float seconds) { return start(o, TweenKind::Position, {x, {}, {}}, seconds); }
  TweenHandle moveY(GameObject& o, float y, float seconds) { return start(o, TweenKind::Position, {{}, y, {}}, seconds); }
  TweenHandle moveZ(GameObject& o, float z, float seconds) { return start(o, TweenKind::Position, {{}, {}, z}, seconds); }
  TweenHandle moveLocal(GameObject& o, Vec3 to, float seconds) {
    return start(o, TweenKind::LocalPosition, {to.x, to.y, to.z}, seconds);
  }
  TweenHandle moveLocalX(GameObject& o, float x, float seconds) { return start(o, TweenKind::LocalPosition, {x, {}, {}}, seconds); }
  TweenHandle moveLocalY(GameObject& o, float y, float seconds) { return start(o, TweenKind::LocalPosition, {{}, y, {}}, seconds); }
  TweenHandle moveLocalZ(GameObject& o, float z, float seconds) { return start(o, TweenKind::LocalPosition, {{}, {}, z}, seconds); }
  TweenHandle scale(GameObject& o, float x, float y, float seconds) { return start(o, TweenKind::Scale, {x, y, {}}, seconds); }
  TweenHandle rotateZ(GameObject& o, float z, float seconds) { return start(o, TweenKind::Rotation, {{}, {}, z}, seconds); }

  // Stop every tween of the object, leaving it where it is.
  void stopAll(const SlotId& object);
  bool isTweening(const SlotId& object) const;
  bool isTweening(const SlotId& object, TweenKind kind) const;
  size_t count() const { return tweens_.size(); }

  // Advance every tween by `dt` seconds; tweens of destroyed objects are dropped.
  void advance(World& world, double dt);

 private:
  friend class TweenHandle;
  struct Tween {
    uint64_t id;
    SlotId object;
    TweenKind kind;
    TweenTarget target;
    Vec3 from{};
    Vec3 to{};
    float duration = 0;
    float elapsed = 0;
    Ease ease = Ease::Linear;
    LoopType loop = LoopType::None;
    bool started = false;  // start values captured
  };
  Tween* findById(uint64_t id);
  std::vector<Tween> tweens_;
  uint64_t nextId_ = 1;
};

}  // namespace platform
