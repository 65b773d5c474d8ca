// The renderer: the background without a camera, the viewport it draws into, frames that leave no state
// behind, and the order art is warmed up in.
#include "platform/engine/renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/assets.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "support/world_view_fixture.h"

namespace {

using namespace platform;

using testsupport::near;
using testsupport::Rgb;
using testsupport::WorldView;

constexpr Rgb kBackground{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};

TEST_F(WorldView, DrawsNothingButTheBackgroundWithoutACamera) {
  sprite("s", {0, 0, 0}, {1, 0, 0, 1});
  world.destroyNow(*world.find("Main Camera"));
  draw();
  EXPECT_TRUE(near(at(0, 0), kBackground));
}

TEST_F(WorldView, SameSceneSamePixels) {
  // Turned, masked, half-seen and particle drawing, each leaving no state behind for the next frame.
  auto& turned = sprite("turned", {-3, 1, 0}, {0, 1, 0, 0.6f});
  turned.gameObject().setLocalEulerAngles({0, 0, 33});
  auto& masked = sprite("masked", {0, 0, 0}, {1, 0, 0, 0.8f}, "circle");
  masked.gameObject().setLocalScale({4, 4, 1});
  masked.maskInteraction = 2;
  GameObject& m = world.createObject("mask");
  m.setLocalEulerAngles({0, 0, 10});
  m.addComponent<SpriteMask>().sprite = engine.assets().sprite("square");
  auto& ps = world.createObject("sparkles").addComponent<ParticleSystem>();
  ps.sprite = engine.assets().sprite("circle");
  ps.burstCount = 20;
  ps.advance(0.3f);
  auto pixels = [this] {
    const auto* p = static_cast<const uint8_t*>(surface->pixels);
    return std::vector<uint8_t>(p, p + size_t(surface->pitch) * kH);
  };
  draw();
  const auto first = pixels();
  draw();
  EXPECT_TRUE(first == pixels()) << "drawn again by the same renderer";
  std::memset(surface->pixels, 0x5a, size_t(surface->pitch) * kH);
  renderer = std::make_unique<Renderer>(sdl);
  draw();
  EXPECT_TRUE(first == pixels()) << "drawn by a fresh renderer";
}

TEST_F(WorldView, DrawsIntoTheViewportOnly) {
  // The driver letterboxes by setting the viewport: the camera's view fills it, the bars stay.
  SDL_SetRenderDrawColor(sdl, 9, 9, 9, 255);
  SDL_RenderClear(sdl);
  const SDL_Rect box{0, 50, 300, 100};  // a view half as high: 10 pixels per unit
  SDL_RenderSetViewport(sdl, &box);
  world.find("Main Camera")->getComponent<Camera>()->setAspect(3.0f);
  sprite("s", {0, 0, 0}, {1, 0, 0, 1});
  draw();
  EXPECT_TRUE(near(pixel(150, 100), kRed));
  EXPECT_TRUE(near(pixel(150, 107), kBackground)) << "one unit is ten pixels here";
  EXPECT_TRUE(near(pixel(10, 20), {9, 9, 9})) << "the bar above";
  EXPECT_TRUE(near(pixel(10, 180), {9, 9, 9})) << "the bar below";
}

TEST(WarmUpOrder, LoadedFirstThenNeverLoadedThenLongestAgo) {
  struct Case {
    const char* name;
    std::vector<std::string> loaded, history, want;
  };
  const std::vector<std::string> files = {"a", "b", "c", "d"};
  const Case cases[] = {
      {"the loaded one, then the never loaded", {"b"}, {"b"}, {"b", "a", "c", "d"}},
      {"the loaded one, then the never loaded, then the longest ago", {"b"}, {"c", "a", "b"}, {"b", "d", "c", "a"}},
      {"a scene without a file is skipped", {"gone"}, {"a", "gone"}, {"b", "c", "d", "a"}},
      {"nothing loaded yet", {}, {}, {"a", "b", "c", "d"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Renderer::warmUpOrder(files, c.loaded, c.history), c.want) << c.name;
}

}  // namespace
