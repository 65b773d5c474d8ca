// One frame of the engine loop (Engine::runFrame, drawing excluded) in a busy scene: many sprite objects
// with colliders, 1,000 ping-pong tweens that never end, and a trigger sweeping across the objects.
// Run from a RelWithDebInfo or Release build.
// Target: well under 1 ms for 5,000 objects; 10,000 colliders at most 12 times the cost of 1,000.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::World;

constexpr double kStep = 1.0 / 60.0;
constexpr int kTweens = 1000;

// The trivial behaviour each object carries: a frame hook that does almost nothing.
class Ticker : public platform::Component {
 public:
  void update() override { ++ticks; }
  int ticks = 0;
};

// Counts what the sweeping trigger runs into.
class Counter : public platform::Component {
 public:
  void onTriggerEnter(platform::BoxCollider&) override { ++entries; }
  long entries = 0;
};

struct Scene {
  std::unique_ptr<Engine> engine;
  GameObject* sweeper = nullptr;
  Counter* counter = nullptr;
};

// `count` objects in a grid over the 15 x 10 view, each with a small collider and a Ticker (and a sprite
// when asked), the first 1,000 tweening back and forth, and a trigger that will sweep across them.
Scene buildScene(int count, bool sprites, int triggerEvery = 0, float size = 0.2f) {
  platform::setLogToStderr(false);
  Scene s;
  s.engine = std::make_unique<Engine>(platform::EngineOptions{});
  Engine& e = *s.engine;
  World& w = e.world();
  auto sprite = std::make_shared<const platform::SpriteAsset>(platform::SpriteAsset{"dot", "dot.svg", 0.2f, 0.2f});
  const int columns = static_cast<int>(std::ceil(std::sqrt(count * 1.5)));
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    GameObject& o = w.createObject("item");
    const float x = -7.5f + 15.0f * (float(i % columns) + 0.5f) / float(columns);
    const float y = -5.0f + 10.0f * (float(i / columns) + 0.5f) / float(rows);
    o.setPosition({x, y, 0});
    if (sprites) o.addComponent<platform::SpriteRenderer>().sprite = sprite;
    auto& collider = o.addComponent<platform::BoxCollider>();
    collider.size = {size, size};
    collider.isTrigger = triggerEvery > 0 && i % triggerEvery == 0;
    o.addComponent<Ticker>();
    if (i < kTweens) e.tweens().moveY(o, y + 0.3f, 0.5f + 0.001f * float(i)).loop(platform::LoopType::PingPong);
  }
  s.sweeper = &w.createObject("sweeper");
  auto& trigger = s.sweeper->addComponent<platform::BoxCollider>();
  trigger.size = {1, 10};
  trigger.isTrigger = true;
  s.counter = &s.sweeper->addComponent<Counter>();
  e.runFrame(kStep);  // starts run on the first frame
  return s;
}

void runFrames(benchmark::State& state, Scene& s) {
  double t = 0;
  for (auto _ : state) {
    // Back and forth across the view, about 2.5 s per crossing.
    t += kStep;
    const float x = 7.5f * std::sin(float(t) * 1.25f);
    s.sweeper->setPosition({x, 0, 0});
    s.engine->runFrame(kStep);
  }
  benchmark::DoNotOptimize(s.counter->entries);
  state.counters["objects"] = double(s.engine->world().allObjects().size());
  state.counters["tweens"] = double(s.engine->tweens().count());
  state.counters["pairs"] = double(s.engine->physics().touchingPairs());
  state.counters["entries/frame"] = benchmark::Counter(double(s.counter->entries), benchmark::Counter::kAvgIterations);
}

void BM_FrameSpriteScene(benchmark::State& state) {
  Scene s = buildScene(5000, true);
  runFrames(state, s);
}
BENCHMARK(BM_FrameSpriteScene)->Unit(benchmark::kMicrosecond);

void BM_FrameColliders(benchmark::State& state) {
  Scene s = buildScene(static_cast<int>(state.range(0)), false);
  runFrames(state, s);
}
BENCHMARK(BM_FrameColliders)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Every tenth collider a trigger too: trigger pairs come from the spatial hash rather than direct tests.
// The boxes are small enough that resting neighbours do not touch even with 10,000 of them.
void BM_FrameManyTriggers(benchmark::State& state) {
  Scene s = buildScene(static_cast<int>(state.range(0)), false, 10, 0.1f);
  runFrames(state, s);
}
BENCHMARK(BM_FrameManyTriggers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
