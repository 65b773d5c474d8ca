// The pieces of making art ahead of need: planning from a scene file (on the render thread, once per scene
// change), rasterising one sprite (on a worker) at the size steps the menu background and the zoomed hand
// use. Run from a RelWithDebInfo or Release build.
// Targets: a plan of all scene files well under the ~6 ms a frame may give to warming up.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "platform/content/assets.h"
#include "platform/engine/sprite_plan.h"
#include "platform/render/sprite_rasters.h"

namespace {

const std::string kContent = NAILSALON_SOURCE_CONTENT_DIR;

const platform::Assets& contentAssets() {
  static const platform::Assets assets = [] {
    platform::Assets a;
    a.scan(kContent);
    return a;
  }();
  return assets;
}

void BM_PlanSceneFile(benchmark::State& state, const char* scene) {
  const std::string path = kContent + "/scenes/" + scene + ".json";
  size_t wishes = 0;
  for (auto _ : state) wishes = platform::spritesOfSceneFile(path, contentAssets(), 800).size();
  state.counters["sprites"] = double(wishes);
}
BENCHMARK_CAPTURE(BM_PlanSceneFile, decorationScene, "decorationScene")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanSceneFile, mainScene, "mainScene")->Unit(benchmark::kMillisecond);

// Arg: the raster width. 1536 was the menu background's step before quarter-octave steps (1218 now);
// 2228 is the zoomed hand under the cap of a 1200 x 800 view.
void BM_Rasterise(benchmark::State& state, const char* sprite) {
  const platform::SpriteRef s = contentAssets().sprite(sprite);
  if (!s) {
    state.SkipWithError("no such sprite");
    return;
  }
  const int width = int(state.range(0));
  for (auto _ : state) {
    platform::SpriteRasters::Result r = platform::SpriteRasters::rasterise(s->file, width, s->name);
    if (r.surface) SDL_FreeSurface(r.surface);
  }
}
BENCHMARK_CAPTURE(BM_Rasterise, menu_background, "menu_background")
    ->Arg(1218)
    ->Arg(1536)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rasterise, hand, "hand")->Arg(725)->Arg(2228)->Unit(benchmark::kMillisecond);

}  // namespace
