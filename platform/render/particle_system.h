// A small sparkle emitter: a burst when it starts, then a steady rate, particles flying out from the object
// and fading. Seeded, so the same frames give the same sparkles.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/content/assets.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

class ParticleSystem : public Component {
 public:
  SpriteRef sprite;
  Color color;
  float startSize = 0.3f;  // world units
  float lifetime = 1.0f;   // seconds
  float rate = 10.0f;      // particles per second while emitting
  int burstCount = 0;      // particles at the start of each cycle
  float speed = 1.0f;      // world units per second
  float radius = 0.0f;     // particles start this far around the object at most
  float duration = 1.0f;   // seconds of a cycle; 0: emit until stopped
  bool loop = true;
  bool playOnAwake = true;
  int sortingOrder = 0;
  int seed = 1;

  struct Particle {
    Vec2 position;  // world
    Vec2 velocity;
    float age = 0, life = 1;
    float size = 1;   // times startSize
    float angle = 0;  // degrees
    float spin = 0;   // degrees per second
  };

  void play();
  // Stops emitting; the particles in flight fade out.
  void stop();
  // Emitting, or not stopped and particles still in flight.
  bool isPlaying() const { return emitting_ || (!stopped_ && !particles_.empty()); }
  // Move the emitter on by `seconds` (the frame hook does it with the frame's time).
  void advance(float seconds);

  const std::vector<Particle>& particles() const { return particles_; }
  // Size (world units) and colour of a particle now.
  float particleSize(const Particle& p) const;
  Color particleColor(const Particle& p) const;

  void awake() override;
  void update() override;
  void describeState(nlohmann::ordered_json& out) const override;

  template <class B>
  static void describe(B& c) {
    c.field("sprite", &ParticleSystem::sprite).field("color", &ParticleSystem::color);
    c.field("startSize", &ParticleSystem::startSize).field("lifetime", &ParticleSystem::lifetime);
    c.field("rate", &ParticleSystem::rate).field("burstCount", &ParticleSystem::burstCount);
    c.field("speed", &ParticleSystem::speed).field("radius", &ParticleSystem::radius);
    c.field("duration", &ParticleSystem::duration).field("loop", &ParticleSystem::loop);
    c.field("playOnAwake", &ParticleSystem::playOnAwake).field("sortingOrder", &ParticleSystem::sortingOrder);
    c.field("seed", &ParticleSystem::seed);
    c.op("play", &ParticleSystem::play).op("stop", &ParticleSystem::stop);
  }

 private:
  void emit(int count);
  float random01();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool stopped_ = true;
  bool burstDue_ = false;
  float cycleTime_ = 0;
  float carry_ = 0;
  uint32_t rng_ = 1;
};

}  // namespace platform
