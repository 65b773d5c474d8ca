// The world's still bottom layers come from a cache: it is drawn anew when they change (and only then), and
// what it shows is what drawing everything would show.
#include "platform/render/layer_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "support/world_view_fixture.h"

namespace {

using namespace platform;

class LayerCacheView : public testsupport::WorldView {
 protected:
  LayerCacheView() {
    reference_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    referenceSdl_ = SDL_CreateSoftwareRenderer(reference_);
  }
  ~LayerCacheView() override {
    SDL_DestroyRenderer(referenceSdl_);
    SDL_FreeSurface(reference_);
  }

  // Whether the view shows what a renderer that has never drawn before (so has nothing cached) draws.
  ::testing::AssertionResult sameAsUncached() {
    Renderer fresh(referenceSdl_);
    fresh.draw(world);
    for (int y = 0; y < kH; ++y) {
      const auto* got = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
      const auto* want = static_cast<const uint8_t*>(reference_->pixels) + y * reference_->pitch;
      for (int x = 0; x < kW; ++x)
        if (std::memcmp(got + 4 * x, want + 4 * x, 3) != 0)
          return ::testing::AssertionFailure() << "pixel " << x << ", " << y << " differs";
    }
    return ::testing::AssertionSuccess();
  }

 private:
  SDL_Surface* reference_ = nullptr;
  SDL_Renderer* referenceSdl_ = nullptr;
};

struct Step {
  const char* what;
  std::function<void()> change;
  int rebuilds;  // in total, after this frame
};

TEST_F(LayerCacheView, StillBottomLayersAreRedrawnOnlyWhenTheyChange) {
  SpriteRenderer& floor = sprite("floor", {0, 0, 0}, {1, 0.5f, 0.5f, 1});
  floor.gameObject().setLocalScale({12, 8, 1});
  SpriteRenderer& rug = sprite("rug", {-2, 0, 0}, {0, 1, 0, 0.5f}, "circle");
  rug.gameObject().setLocalScale({4, 4, 1});
  rug.sortingOrder = 1;
  SpriteRenderer& ball = sprite("ball", {-3, 0, 0}, {0, 0, 1, 0.8f}, "circle");
  ball.sortingOrder = 2;
  Camera& camera = *findMainCamera(world);

  const std::vector<Step> steps = {
      {"first frame: nothing is known to be still", [] {}, 0},
      {"all still: cached", [] {}, 1},
      {"the top one starts moving: the cache drops it",
       [&] {
         ball.gameObject().setLocalPosition({-2, 0.5f, 0});
       },
       2},
      {"it moves on over the cached ones",
       [&] {
         ball.gameObject().setLocalPosition({-1, 1, 0});
       },
       2},
      {"and on",
       [&] {
         ball.gameObject().setLocalEulerAngles({0, 0, 30});
       },
       2},
      {"a cached one is tinted: only what lies beneath it stays cached",
       [&] {
         rug.color = {0, 1, 1, 0.5f};
       },
       3},
      {"it rests while the top one moves: cached up to the mover",
       [&] {
         ball.gameObject().setLocalPosition({0, 1, 0});
       },
       4},
      {"the background colour changes while the top one moves",
       [&] {
         camera.backgroundColor = {0.2f, 0.2f, 0.9f, 1};
         ball.gameObject().setLocalPosition({0.5f, 1, 0});
       },
       5},
      {"one is put beneath them all: drawn as usual",
       [&] {
         SpriteRenderer& under = sprite("under", {5, 3, 0}, {1, 1, 0, 1});
         under.sortingOrder = -1;
       },
       5},
      {"all but the top one still: cached",
       [&] {
         ball.gameObject().setLocalPosition({1, 1, 0});
       },
       6},
      {"the floor is hidden: the one beneath it stays cached", [&] { floor.gameObject().setActive(false); }, 7},
      {"the rug rests on it while the top one moves: cached up to the mover",
       [&] {
         ball.gameObject().setLocalPosition({2, 1, 0});
       },
       8},
      {"the graphics driver drops what render targets held", [&] { renderer->targetsLost(); }, 9},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    draw();
    EXPECT_EQ(renderer->layerCacheRebuilds(), uint64_t(step.rebuilds));
    EXPECT_TRUE(sameAsUncached());
  }
}

// Until `done` holds or a few seconds pass (art is rasterised on other threads).
bool eventually(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST_F(LayerCacheView, ArtShownAtAStandInSizeIsNotKept) {
  renderer->setWarmUp(true);  // as in a window: art at a new size shows at the size it has until made
  SpriteRenderer& disc = sprite("disc", {0, 0, 0}, {1, 0.8f, 0.2f, 1}, "circle");
  disc.gameObject().setLocalScale({2, 2, 1});
  sprite("ball", {5, 3, 0}, {0, 0, 1, 1}).sortingOrder = 1;
  draw();
  draw();
  ASSERT_EQ(renderer->layerCacheRebuilds(), 1u);

  disc.gameObject().setLocalScale({9, 9, 1});
  draw();
  ASSERT_TRUE(renderer->needsRedraw()) << "the small disc stands in for the large one";
  draw();  // still now: cached, with the stand-in unless the large art came meanwhile
  const bool standInCached = renderer->needsRedraw();
  const uint64_t rebuilds = renderer->layerCacheRebuilds();
  draw();
  if (standInCached) {
    EXPECT_GT(renderer->layerCacheRebuilds(), rebuilds) << "a cached stand-in is drawn anew";
  }
  EXPECT_TRUE(eventually([&] {
    draw();
    return !renderer->needsRedraw() && sameAsUncached();
  })) << "the cache ends up with the disc's own size";
  const uint64_t settled = renderer->layerCacheRebuilds();
  draw();
  EXPECT_EQ(renderer->layerCacheRebuilds(), settled) << "and keeps it";
  EXPECT_TRUE(sameAsUncached());
}

TEST(LayerCachePlan, KeepsWhatStaysTheSameAndGrowsWhenMoreComesToRest) {
  LayerCache cache(nullptr);
  struct Frame {
    std::vector<uint64_t> leading;
    uint64_t beneath;
    size_t cached;
    bool rebuild;
  };
  const std::vector<Frame> frames = {
      {{1, 2, 3}, 7, 0, false},  // nothing seen before
      {{1, 2, 4}, 7, 2, true},   // the first two stayed
      {{1, 2, 5}, 7, 2, false},  // kept while the third moves
      {{1, 2, 5}, 7, 3, true},   // the third came to rest
      {{1, 2}, 7, 2, true},      // the third is gone: the cache no longer matches; the two still ones are drawn anew
      {{1, 2}, 8, 2, true},      // something beneath changed: the items are still, so drawn anew at once
      {{9, 2}, 8, 0, false},     // the bottom one changed: nothing is known to be still
      {{}, 8, 0, false},         // nothing cacheable left
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    cache.newFrame();
    const LayerCache::Plan plan = cache.plan(frames[i].leading, frames[i].beneath);
    EXPECT_EQ(plan.cached, frames[i].cached);
    EXPECT_EQ(plan.rebuild, frames[i].rebuild);
    // Built as planned (with no renderer only the bookkeeping runs).
    if (plan.rebuild) cache.end(true);
    // A second clipped pass of the same frame uses the cache as it is: the items that look the same as in
    // the first pass have not come to rest.
    const LayerCache::Plan again = cache.plan(frames[i].leading, frames[i].beneath);
    EXPECT_EQ(again.cached, frames[i].cached);
    EXPECT_FALSE(again.rebuild);
  }
}

}  // namespace
