/*
 * Runs an emitter whose state moves only in advance, which update calls with the frame's time.
 * play reseeds the generator and marks a burst as due; the next advance ages the flying particles,
 * emits the burst and then the steady share. Size and colour are not stored but worked out from a
 * particle's age when asked.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// Enough for sparkles; a runaway rate cannot eat the frame.
constexpr size_t kMaxParticles = 512;

float positiveOr(float v, float fallback) { return v > 0 && std::isfinite(v) ? v : fallback; }

}  // namespace

void ParticleSystem::awake() {
  if (playOnAwake) play();
}

void ParticleSystem::update() { advance(float(services().deltaTime())); }

void ParticleSystem::play() {
  // The same seed gives the same sparkles each time it plays.
  rng_ = uint32_t(seed) * 2654435761u + 0x9e3779b9u;
  // Xorshift never leaves zero, so a zero state would give the same number for ever.
  if (rng_ == 0) rng_ = 1;
  emitting_ = true;
  stopped_ = false;
  burstDue_ = true;
  cycleTime_ = 0;
  carry_ = 0;
}

void ParticleSystem::stop() {
  // Particles in flight stay and go on ageing in advance, but isPlaying turns false at once.
  emitting_ = false;
  stopped_ = true;
  burstDue_ = false;
}

float ParticleSystem::random01() {
  // xorshift32: small, fast, and the same everywhere.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
  return float(rng_ >> 8) / float(1u << 24);
}

void ParticleSystem::emit(int count) {
  if (!(lifetime > 0) || !std::isfinite(lifetime)) return;
  const Vec3 at = gameObject().position();
  // Once the limit is reached, the rest of the count is dropped, not put off.
  for (int i = 0; i < count && particles_.size() < kMaxParticles; ++i) {
    Particle p;
    const float dir = random01() * 360.0f;
    const float spread = std::isfinite(radius) ? std::max(0.0f, radius) * random01() : 0.0f;
    const Vec2 unit = rotateDegrees({1, 0}, dir);
    p.position = Vec2{at.x, at.y} + unit * spread;
    const float v = std::isfinite(speed) ? speed : 0.0f;
    // Same direction as the offset, so particles fly away from the object, at half to full speed.
    p.velocity = unit * (v * (0.5f + 0.5f * random01()));
    p.life = lifetime * (0.75f + 0.5f * random01());
    p.size = 0.7f + 0.6f * random01();
    p.angle = random01() * 360.0f;
    p.spin = (random01() - 0.5f) * 360.0f;
    particles_.push_back(p);
  }
}

void ParticleSystem::advance(float dt) {
  // A bad step counts as no time, yet a burst that is due still comes out.
  if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
  // Moved before anything is emitted, so new particles start at age 0 on their starting point.
  for (auto& p : particles_) {
    p.age += dt;
    p.position = p.position + p.velocity * dt;
    p.angle = wrapDegrees(p.angle + p.spin * dt);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!emitting_) return;
  if (burstDue_) {
    burstDue_ = false;
    emit(std::max(0, burstCount));
  }
  const float perSecond = positiveOr(rate, 0);
  // The fraction waits for the next step: at rate 10 and dt 0.25, 2.5 emits 2 and keeps 0.5, then
  // 3.0 emits 3.
  carry_ += perSecond * dt;
  const float whole = std::floor(std::min(carry_, float(kMaxParticles)));
  carry_ -= whole;
  if (carry_ > float(kMaxParticles)) carry_ = 0;
  emit(int(whole));
  cycleTime_ += dt;
  const float cycle = positiveOr(duration, 0);
  if (cycle > 0 && cycleTime_ >= cycle) {
    if (loop) {
      // Keeps the time past the end of the cycle. A step spanning several cycles still brings one
      // burst, on the next advance.
      cycleTime_ = std::fmod(cycleTime_, cycle);
      burstDue_ = true;
    } else {
      emitting_ = false;
    }
  }
}

float ParticleSystem::particleSize(const Particle& p) const {
  const float t = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
  // Pops up quickly, then shrinks as it goes.
  const float grow = t < 0.2f ? 0.5f + 2.5f * t : 1.0f - 0.6f * (t - 0.2f) / 0.8f;
  // The growth factor goes from 0.5 at birth to 1 at a fifth of the life, then down to 0.4.
  return std::max(0.0f, startSize) * p.size * grow;
}

Color ParticleSystem::particleColor(const Particle& p) const {
  const float t = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
  // Full alpha until 70% of the life; at 85% half of it is left.
  const float fade = t < 0.7f ? 1.0f : 1.0f - (t - 0.7f) / 0.3f;
  return {color.r, color.g, color.b, color.a * fade};
}

void ParticleSystem::describeState(nlohmann::ordered_json& out) const { out["playing"] = isPlaying(); }

}  // namespace platform
