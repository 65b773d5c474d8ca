// One frame's update (hooks, triggers, tweens; drawing excluded) of the real decoration scene while the
// brush is dragged across a zoomed nail with its full paint grid. Run from a RelWithDebInfo or Release build.
// Target: under 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "app/game_registry.h"
#include "platform/content/calls_by_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

void runFor(platform::Engine& e, double seconds) {
  const double end = e.time() + seconds;
  while (e.time() < end - 1e-9) e.runFrame(kStep);
}

void pointerAt(platform::Engine& e, float x, float y) {
  const platform::Vec3 s = e.mainCamera()->worldToScreenPoint({x, y, 0});
  e.input().queuePointerMove({s.x, s.y});
}

// The decoration scene with nail `nail` zoomed, a polish chosen and the brush held on the nail.
std::unique_ptr<platform::Engine> sceneWithBrushHeld(int nail) {
  platform::setLogToStderr(false);
  platform::registerPlatformTypes();
  game::registerGameTypes();
  auto e =
      std::make_unique<platform::Engine>(platform::EngineOptions{NAILSALON_SOURCE_CONTENT_DIR, "", true, 1200, 800});
  e->loadSceneNow("decorationScene");
  runFor(*e, 1.6);
  platform::GameObject* controller = e->world().find("decorationController");
  platform::sendMessage(*controller, "nailSelectedFun", platform::CallArg::integer(nail));
  runFor(*e, 1.2);
  platform::sendMessage(*controller, "applyColorFun");
  runFor(*e, 1.1);
  platform::sendMessage(*controller, "nailPoslishSelected", platform::CallArg::integer(2));
  // A tap moves the brush there; the next press picks it up.
  for (int press = 0; press < 2; ++press) {
    pointerAt(*e, 0, -1.1f);
    e->input().queuePointerButton(true);
    e->runFrame(kStep);
    if (press == 0) {
      e->input().queuePointerButton(false);
      e->runFrame(kStep);
    }
  }
  return e;
}

void BM_BrushDragAcrossZoomedNail(benchmark::State& state) {
  auto e = sceneWithBrushHeld(static_cast<int>(state.range(0)));
  const auto dots = e->world().findAllWithTag("paintDot").size();
  float angle = 0;
  for (auto _ : state) {
    // A brisk circle over the nail, as a child scribbles.
    angle += 0.35f;
    pointerAt(*e, 0.55f * std::cos(angle), -1.1f + 0.8f * std::sin(angle));
    e->runFrame(kStep);
  }
  state.counters["dots"] = static_cast<double>(dots);
}
BENCHMARK(BM_BrushDragAcrossZoomedNail)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
