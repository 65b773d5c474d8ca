// Opening the main menu (loading the scene and its first frame's update, drawing excluded) with the last
// manicure in its mirror, against the menu with an empty mirror. The kept hand has all five nails chosen, so
// it carries their paint grids. Run from a RelWithDebInfo or Release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/game_registry.h"
#include "flow/game_manager.h"
#include "platform/content/calls_by_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/platform_types.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

void runFor(platform::Engine& e, double seconds) {
  const double end = e.time() + seconds;
  while (e.time() < end - 1e-9) e.runFrame(kStep);
}

size_t treeSize(const platform::GameObject& o) {
  size_t n = 1;
  for (const auto& child : o.children())
    if (const auto* c = child.get()) n += treeSize(*c);
  return n;
}

// An engine whose game state keeps a hand with five chosen nails (or none), at the loading screen.
std::unique_ptr<platform::Engine> afterAManicure(bool keepHand) {
  platform::setLogToStderr(false);
  platform::registerPlatformTypes();
  game::registerGameTypes();
  GameManager::Instance() = GameManager{};
  auto e =
      std::make_unique<platform::Engine>(platform::EngineOptions{NAILSALON_SOURCE_CONTENT_DIR, "", true, 1200, 800});
  e->loadSceneNow("decorationScene");
  runFor(*e, 1.6);
  platform::GameObject* controller = e->world().find("decorationController");
  for (int nail = 1; nail <= 5; ++nail) {
    platform::sendMessage(*controller, "nailSelectedFun", platform::CallArg::integer(nail));
    runFor(*e, 1.2);
    platform::sendMessage(*controller, "resetPositionFun");
    runFor(*e, 1.3);
  }
  if (keepHand) platform::sendMessage(*controller, "goToNext_Scene");
  runFor(*e, 0.4);
  return e;
}

void BM_MenuOpens(benchmark::State& state) {
  const bool keepHand = state.range(0) != 0;
  auto e = afterAManicure(keepHand);
  if (const auto* hand = GameManager::Instance().zoomedObject.get())
    state.counters["keptObjects"] = static_cast<double>(treeSize(*hand));
  for (auto _ : state) {
    e->loadSceneNow("mainScene");
    e->runFrame(kStep);
  }
  state.counters["menuObjects"] = static_cast<double>(e->world().allObjects().size());
}
BENCHMARK(BM_MenuOpens)->Arg(0)->Arg(1)->ArgName("withLastManicure")->Unit(benchmark::kMillisecond);

}  // namespace
