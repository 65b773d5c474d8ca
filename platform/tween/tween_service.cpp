#include "platform/tween/tween_service.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// Frames add up in binary fractions (sixty steps of 1/60 s are not exactly 1 s, and a float duration
// such as 0.3f is not exactly 0.3), so an end is reached when the elapsed time is this close to it.
// Ten microseconds is far below any frame.
constexpr double kEndTolerance = 1e-5;

Vec3 readValue(const GameObject& o, TweenKind kind) {
  switch (kind) {
    case TweenKind::Position:
      return o.position();
    case TweenKind::LocalPosition:
      return o.localPosition();
    case TweenKind::Scale:
      return o.localScale();
    case TweenKind::Rotation:
      return o.eulerAngles();
  }
  return {};
}

void writeValue(GameObject& o, TweenKind kind, Vec3 v) {
  switch (kind) {
    case TweenKind::Position:
      o.setPosition(v);
      break;
    case TweenKind::LocalPosition:
      o.setLocalPosition(v);
      break;
    case TweenKind::Scale:
      o.setLocalScale(v);
      break;
    case TweenKind::Rotation:
      o.setEulerAngles(v);
      break;
  }
}

float& axisRef(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
float axisOf(const Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

float applyEase(Ease ease, float t) {
  if (!(t > 0)) return 0;  // NaN too
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutElastic: {
      const double x = t;
      constexpr double c4 = 2.0 * std::numbers::pi / 3.0;
      return static_cast<float>(std::exp2(-10.0 * x) * std::sin((10.0 * x - 0.75) * c4) + 1.0);
    }
  }
  return t;
}

// --- Handles -------------------------------------------------------------------------------------

TweenHandle& TweenHandle::ease(Ease e) {
  if (auto* t = service_ ? service_->findById(id_) : nullptr) t->ease = e;
  return *this;
}

TweenHandle& TweenHandle::loop(LoopType l) {
  if (auto* t = service_ ? service_->findById(id_) : nullptr) t->loop = l;
  return *this;
}

TweenHandle& TweenHandle::speed(float unitsPerSecond) {
  auto* t = service_ ? service_->findById(id_) : nullptr;
  if (!t) return *this;
  if (!(unitsPerSecond > 0) || !std::isfinite(unitsPerSecond)) {
    logError("tween speed must be a number above 0, got " + std::to_string(unitsPerSecond) +
             "; the tween keeps its duration");
    return *this;
  }
  double squared = 0;
  for (int a = 0; a < 3; ++a)
    if (t->axis[a]) {
      const double d = double(axisOf(t->to, a)) - double(axisOf(t->from, a));
      squared += d * d;
    }
  t->duration = std::sqrt(squared) / double(unitsPerSecond);
  return *this;
}

bool TweenHandle::running() const { return service_ && service_->findById(id_); }

float TweenHandle::duration() const {
  const TweenService* s = service_;
  const auto* t = s ? s->findById(id_) : nullptr;
  return t ? static_cast<float>(t->duration) : 0.0f;
}

// --- Service -------------------------------------------------------------------------------------

const TweenService::Tween* TweenService::findById(uint64_t id) const {
  // Ids ascend in the list; a handle is almost always tuned right after its start, at the back.
  if (!tweens_.empty() && tweens_.back().id == id) return tweens_.back().dead ? nullptr : &tweens_.back();
  auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id, [](const Tween& t, uint64_t v) { return t.id < v; });
  if (it == tweens_.end() || it->id != id || it->dead) return nullptr;
  return &*it;
}

TweenService::Tween* TweenService::findById(uint64_t id) {
  return const_cast<Tween*>(static_cast<const TweenService*>(this)->findById(id));
}

TweenHandle TweenService::start(GameObject& object, TweenKind kind, TweenTarget target, float seconds) {
  const SlotId objectId = object.slotId();
  const int k = static_cast<int>(kind);
  if (auto it = byObject_.find(objectId); it != byObject_.end() && it->second[k]) kill(it->second[k] - 1);

  Tween t;
  t.id = nextId_++;
  t.object = objectId;
  t.kind = kind;
  // A NaN or negative time means no time: it lands at the next advance.
  t.duration = seconds > 0 ? double(seconds) : 0.0;
  t.from = readValue(object, kind);
  t.to = t.from;
  if (kind == TweenKind::Rotation) {
    if (target.z) {
      t.axis[2] = true;
      t.to.z = *target.z;
      // Turn the short way: start from the current angle brought within 180 degrees of the target, so
      // -10 to 0 turns 10 degrees rather than 350 (angles read back from a transform may be e.g. 350).
      t.from.z = t.to.z + wrapDegrees(t.from.z - t.to.z);
    }
  } else {
    const std::optional<float>* axes[3] = {&target.x, &target.y, &target.z};
    for (int a = 0; a < 3; ++a)
      if (*axes[a]) {
        t.axis[a] = true;
        axisRef(t.to, a) = **axes[a];
      }
  }
  tweens_.push_back(t);
  byObject_[objectId][k] = static_cast<uint32_t>(tweens_.size());
  ++live_;
  if (!advancing_ && dead_ > live_ + 32) compact();
  return TweenHandle(this, t.id);
}

void TweenService::kill(size_t index) {
  Tween& t = tweens_[index];
  if (t.dead) return;
  t.dead = true;
  --live_;
  ++dead_;
  if (auto it = byObject_.find(t.object); it != byObject_.end()) {
    auto& slot = it->second[static_cast<int>(t.kind)];
    if (slot == index + 1) slot = 0;
    if (std::all_of(it->second.begin(), it->second.end(), [](uint32_t s) { return s == 0; })) byObject_.erase(it);
  }
}

void TweenService::compact() {
  std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
  dead_ = 0;
  for (size_t i = 0; i < tweens_.size(); ++i)
    byObject_[tweens_[i].object][static_cast<int>(tweens_[i].kind)] = static_cast<uint32_t>(i + 1);
}

void TweenService::stop(const SlotId& object, TweenKind kind) {
  auto it = byObject_.find(object);
  if (it == byObject_.end()) return;
  if (uint32_t slot = it->second[static_cast<int>(kind)]) kill(slot - 1);
}

void TweenService::stopAll(const SlotId& object) {
  auto it = byObject_.find(object);
  if (it == byObject_.end()) return;
  const KindSlots slots = it->second;  // kill erases the entry once the last one goes
  for (uint32_t slot : slots)
    if (slot) kill(slot - 1);
}

bool TweenService::isTweening(const SlotId& object) const { return byObject_.count(object) != 0; }

bool TweenService::isTweening(const SlotId& object, TweenKind kind) const {
  auto it = byObject_.find(object);
  return it != byObject_.end() && it->second[static_cast<int>(kind)] != 0;
}

Vec3 TweenService::valueAt(const Tween& t) const {
  // Progress through the current leg, 0..1, and whether this leg runs backwards.
  double u = 1;
  if (t.duration > 0) {
    const double d = t.duration, e = t.elapsed;
    switch (t.loop) {
      case LoopType::None:
        u = e >= d - kEndTolerance ? 1.0 : e / d;
        break;
      case LoopType::Loop: {
        double r = std::fmod(e, d);
        if (d - r <= kEndTolerance) r = 0;  // a new round begins from the start value
        u = r / d;
        break;
      }
      case LoopType::PingPong: {
        double legs = std::floor(e / d);
        double r = e - legs * d;
        if (d - r <= kEndTolerance) {
          legs += 1;
          r = 0;
        }
        const bool back = std::fmod(legs, 2.0) != 0;
        u = back ? 1.0 - r / d : r / d;
        break;
      }
    }
  }
  const float f = applyEase(t.ease, static_cast<float>(u));
  Vec3 v{};
  for (int a = 0; a < 3; ++a) {
    const float from = axisOf(t.from, a), to = axisOf(t.to, a);
    axisRef(v, a) = f == 1.0f ? to : f == 0.0f ? from : from + (to - from) * f;
  }
  return v;
}

void TweenService::advance(World& world, double dt) {
  if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
  ++advancing_;
  // Tweens started while advancing wait for the next advance.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    if (tweens_[i].dead) continue;
    GameObject* o = world.objectAt(tweens_[i].object);
    if (!o || o->isDestroyed()) {
      kill(i);
      continue;
    }
    Tween& t = tweens_[i];
    t.elapsed += dt;
    if (t.axis[0] || t.axis[1] || t.axis[2]) {
      const Vec3 value = valueAt(t);
      // Axes the tween does not drive keep what the object has now, whoever set it.
      Vec3 now = readValue(*o, t.kind);
      for (int a = 0; a < 3; ++a)
        if (t.axis[a]) axisRef(now, a) = axisOf(value, a);
      writeValue(*o, t.kind, now);
    }
    const bool finished = t.duration <= 0 || (t.loop == LoopType::None && t.elapsed >= t.duration - kEndTolerance);
    if (finished) kill(i);
  }
  --advancing_;
  if (!advancing_ && dead_) compact();
}

}  // namespace platform
