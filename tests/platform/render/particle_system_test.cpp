// Sparkles: seeded, so the same settings give the same particles; a burst, a rate, then fading out.
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/content/assets.h"
#include "support/world_view_fixture.h"

namespace {

using namespace platform;

using testsupport::WorldView;

TEST_F(WorldView, ParticlesAreSeededBurstThenFadeOut) {
  auto make = [this](const std::string& name) -> ParticleSystem& {
    GameObject& o = world.createObject(name);
    auto& ps = o.addComponent<ParticleSystem>();
    ps.sprite = engine.assets().sprite("square");
    ps.burstCount = 5;
    ps.rate = 10;
    ps.duration = 0.5f;
    ps.loop = false;
    ps.lifetime = 0.5f;
    ps.seed = 7;
    EXPECT_TRUE(ps.isPlaying()) << "plays on awake";
    // Stopped before any time has passed, so that a and b both begin from their own play() call
    // and can be compared step by step.
    ps.stop();
    return ps;
  };
  ParticleSystem& a = make("a");
  ParticleSystem& b = make("b");
  EXPECT_FALSE(a.isPlaying());
  a.play();
  b.play();
  a.advance(0.1f);
  b.advance(0.1f);
  EXPECT_EQ(a.particles().size(), 6u) << "the burst and one tenth of a second at 10 a second";
  // This brings both to 0.4 seconds, still short of the 0.5 second lifetime, so the burst is there
  // to compare.
  for (int i = 0; i < 3; ++i) {
    a.advance(0.1f);
    b.advance(0.1f);
  }
  ASSERT_EQ(a.particles().size(), b.particles().size());
  for (size_t i = 0; i < a.particles().size(); ++i) {
    // Exact equality is meant: the same seed and the same time steps must repeat the same numbers.
    EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    EXPECT_EQ(a.particleSize(a.particles()[i]), b.particleSize(b.particles()[i]));
  }
  // At 1.4 seconds even a particle born at the end of the 0.5 second duration has outlived its
  // lifetime.
  for (int i = 0; i < 10; ++i) a.advance(0.1f);
  EXPECT_TRUE(a.particles().empty());
  EXPECT_FALSE(a.isPlaying()) << "a finished, non-looping system stops by itself";
  b.stop();
  EXPECT_FALSE(b.isPlaying());
  // b reaches 0.6 seconds: the burst has expired, but particles emitted after 0.1 seconds are
  // still alive.
  b.advance(0.2f);
  EXPECT_FALSE(b.particles().empty()) << "stopping leaves the sparkles in flight";
}

}  // namespace
