// One frame's update (hooks, triggers, tweens; drawing excluded) of the real decoration scene while the
// brush is dragged across a zoomed nail with its full paint grid. Run from a RelWithDebInfo or Release build.
// Target: under 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "app/game_registry.h"
#include "platform/engine/platform_types.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

void runFor(platform::World& w, double seconds) {
  const double end = w.time() + seconds;
  while (w.time() < end - 1e-9) w.runFrame(kStep);
}

void pointerAt(platform::World& w, float x, float y) {
  const platform::Vec3 s = w.mainCamera()->worldToScreenPoint({x, y, 0});
  w.input().queuePointerMove({s.x, s.y});
}

// The decoration scene with nail `nail` zoomed, a polish chosen and the brush held on the nail.
std::unique_ptr<platform::World> sceneWithBrushHeld(int nail) {
  platform::setLogToStderr(false);
  platform::registerPlatformTypes();
  game::registerGameTypes();
  auto w = std::make_unique<platform::World>(platform::WorldOptions{NAILSALON_SOURCE_CONTENT_DIR, "", true, 1200, 800});
  w->loadSceneNow("decorationScene");
  runFor(*w, 1.6);
  platform::GameObject* controller = w->find("decorationController");
  w->sendMessage(*controller, "nailSelectedFun", platform::CallArg::integer(nail));
  runFor(*w, 1.2);
  w->sendMessage(*controller, "applyColorFun");
  runFor(*w, 1.1);
  w->sendMessage(*controller, "nailPoslishSelected", platform::CallArg::integer(2));
  // A tap moves the brush there; the next press picks it up.
  for (int press = 0; press < 2; ++press) {
    pointerAt(*w, 0, -1.1f);
    w->input().queuePointerButton(true);
    w->runFrame(kStep);
    if (press == 0) {
      w->input().queuePointerButton(false);
      w->runFrame(kStep);
    }
  }
  return w;
}

void BM_BrushDragAcrossZoomedNail(benchmark::State& state) {
  auto w = sceneWithBrushHeld(static_cast<int>(state.range(0)));
  const auto dots = w->findAllWithTag("paintDot").size();
  float angle = 0;
  for (auto _ : state) {
    // A brisk circle over the nail, as a child scribbles.
    angle += 0.35f;
    pointerAt(*w, 0.55f * std::cos(angle), -1.1f + 0.8f * std::sin(angle));
    w->runFrame(kStep);
  }
  state.counters["dots"] = static_cast<double>(dots);
}
BENCHMARK(BM_BrushDragAcrossZoomedNail)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
