// The renderer: the background without a camera, the viewport it draws into, frames that leave no state
// behind, and the order art is warmed up in.
#include "platform/engine/renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/assets.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/world_view_fixture.h"

namespace {

using namespace platform;

using testsupport::near;
using testsupport::Rgb;
using testsupport::WorldView;

// Scenes are built in a world, drawn into a memory surface and judged by reading pixels back,
// while the digest tests compare one number per world and mostly draw nothing. Both halves guard
// the same promise: equal worlds give equal results, and a change that shows gives a different
// one. The warm-up order is a static function, tested on plain lists without a renderer.
constexpr Rgb kBackground{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};

TEST_F(WorldView, DrawsNothingButTheBackgroundWithoutACamera) {
  sprite("s", {0, 0, 0}, {1, 0, 0, 1});
  // The red sprite stays in the world at the origin, the very point read below, so a renderer that
  // drew without a camera would show red there.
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
  // Copies the whole surface, pitch times height, so the two frames can be compared byte by byte
  // after the surface has been drawn over.
  auto pixels = [this] {
    const auto* p = static_cast<const uint8_t*>(surface->pixels);
    return std::vector<uint8_t>(p, p + size_t(surface->pitch) * kH);
  };
  draw();
  const auto first = pixels();
  draw();
  EXPECT_TRUE(first == pixels()) << "drawn again by the same renderer";
  // Overwrites the old frame, so the last comparison can't pass on pixels left from the draw
  // before.
  std::memset(surface->pixels, 0x5a, size_t(surface->pitch) * kH);
  // The new renderer takes over the same SDL renderer but has none of the old one's own state, so
  // equal pixels show that the picture doesn't depend on what was drawn earlier.
  renderer = std::make_unique<Renderer>(sdl);
  draw();
  EXPECT_TRUE(first == pixels()) << "drawn by a fresh renderer";
}

TEST_F(WorldView, DrawsIntoTheViewportOnly) {
  // The driver letterboxes by setting the viewport: the camera's view fills it, the bars stay.
  SDL_SetRenderDrawColor(sdl, 9, 9, 9, 255);
  // SDL_RenderClear fills the whole target whatever the viewport is. A renderer that cleared its
  // background this way would paint over the bars too, and the two bar checks at the end would
  // fail.
  SDL_RenderClear(sdl);
  const SDL_Rect box{0, 50, 300, 100};  // a view half as high: 10 pixels per unit
  SDL_RenderSetViewport(sdl, &box);
  // The aspect has to match the box, 300 / 100 = 3.
  world.find("Main Camera")->getComponent<Camera>()->setAspect(3.0f);
  sprite("s", {0, 0, 0}, {1, 0, 0, 1});
  draw();
  EXPECT_TRUE(near(pixel(150, 100), kRed));
  // At ten pixels a unit the square reaches 5 rows below the centre row 100, so row 107 is
  // background. At the full view's 20 pixels a unit it would reach 10 rows and this pixel would be
  // red.
  EXPECT_TRUE(near(pixel(150, 107), kBackground)) << "one unit is ten pixels here";
  EXPECT_TRUE(near(pixel(10, 20), {9, 9, 9})) << "the bar above";
  EXPECT_TRUE(near(pixel(10, 180), {9, 9, 9})) << "the bar below";
}

// The history runs from the oldest load to the newest. With b loaded and the history c, a, b, the
// order is b, then d, which was never loaded, then c and a. A file that is both loaded and in the
// history comes once, at the front, and files of equal standing keep the order of the list.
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
  // Whole lists are compared, so a file dropped, repeated or invented fails as surely as one out
  // of place.
  for (const Case& c : cases) EXPECT_EQ(Renderer::warmUpOrder(files, c.loaded, c.history), c.want) << c.name;
}

// The digest a window compares to skip frames: the same for a world that shows the same, different after any
// change that shows, whichever painter draws it.
struct DigestScene : testsupport::SoftwareView {
  static constexpr int kW = 300, kH = 200;
  // Puts at least one of each kind of drawn thing in the world: a plain sprite, a masked one with
  // its mask, particles, an image and a text. A change to any of them can then be tried by looking
  // its object up by name, so the names here must match those in the table of changes.
  DigestScene() : SoftwareView(kW, kH) {
    GameObject& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.setLocalPosition({0, 0, -10});
    // 300 / 200, the shape of the view.
    cam.addComponent<Camera>().setAspect(1.5f);
    for (const char* name : {"square", "circle"})
      engine.assets().addSprite(
          {name, std::string(NAILSALON_TEST_FIXTURES) + "/sprites/" + name + ".svg", 1, 1, {0.5f, 0.5f}});
    sprite("plain", {-3, 1, 0});
    sprite("masked", {0, 0, 0}, "circle").maskInteraction = 1;
    world.createObject("mask").addComponent<SpriteMask>().sprite = engine.assets().sprite("square");
    auto& ps = world.createObject("sparkles").addComponent<ParticleSystem>();
    ps.sprite = engine.assets().sprite("circle");
    ps.burstCount = 5;
    ps.advance(0.2f);
    GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>().referenceResolution = {kW, kH};
    GameObject& image = world.createObject("image", &canvas);
    image.addComponent<RectTransform>().size = {40, 20};
    image.addComponent<Image>();
    GameObject& label = world.createObject("label", &canvas);
    label.addComponent<RectTransform>().size = {100, 30};
    label.addComponent<Text>().text = "12";
  }
  SpriteRenderer& sprite(const std::string& name, Vec3 at, const std::string& art = "square") {
    GameObject& o = world.createObject(name);
    o.setLocalPosition(at);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = engine.assets().sprite(art);
    return r;
  }
  // Works from the world and the view size alone, with no draw needed before it.
  uint64_t digest() const { return renderer->digest(world, kW, kH); }
};

TEST(Digest, StaysWhileNothingChangesAndFollowsEveryChangeThatShows) {
  DigestScene scene;
  scene.world.destroyNow(*scene.world.find("sparkles"));  // they move by themselves
  // Taken after the sparkles are gone. Taken before, it would differ from the later digest because
  // of their removal.
  const uint64_t still = scene.digest();
  // A second of engine time passes in two frames, so a digest that took in the clock or a frame
  // count would fail here.
  scene.engine.runFrame(0.5);  // frames that move nothing
  scene.engine.runFrame(0.5);
  EXPECT_EQ(scene.digest(), still);

  using Change = std::function<void(DigestScene&)>;
  const std::vector<std::pair<const char*, Change>> changes = {
      {"a sprite moves",
       [](DigestScene& t) {
         t.world.find("plain")->setLocalPosition({-2, 1, 0});
       }},
      {"a sprite turns",
       [](DigestScene& t) {
         t.world.find("plain")->setLocalEulerAngles({0, 0, 5});
       }},
      {"a sprite's colour",
       [](DigestScene& t) { t.world.find("plain")->getComponent<SpriteRenderer>()->color.a = 0.5f; }},
      {"a sprite's art",
       [](DigestScene& t) {
         // Both arts are registered as 1 by 1, so the sprite keeps its size and place and only
         // which art it shows can change the digest.
         t.world.find("plain")->getComponent<SpriteRenderer>()->sprite = t.engine.assets().sprite("circle");
       }},
      {"a sprite's order",
       [](DigestScene& t) { t.world.find("plain")->getComponent<SpriteRenderer>()->sortingOrder = 3; }},
      {"a sprite disabled",
       [](DigestScene& t) { t.world.find("plain")->getComponent<SpriteRenderer>()->setEnabled(false); }},
      {"an object hidden", [](DigestScene& t) { t.world.find("plain")->setActive(false); }},
      {"an object added",
       [](DigestScene& t) {
         // Inside the view, which is 15 by 10 units at 20 pixels a unit, so the new sprite would
         // be seen.
         t.sprite("new", {4, -2, 0});
       }},
      {"a mask moves",
       [](DigestScene& t) {
         t.world.find("mask")->setLocalPosition({0.3f, 0, 0});
       }},
      {"particles age",
       [](DigestScene& t) { t.world.find("sparkles")->getComponent<ParticleSystem>()->advance(0.1f); }},
      {"the camera moves",
       [](DigestScene& t) {
         t.world.find("Main Camera")->setLocalPosition({1, 0, -10});
       }},
      {"the background",
       [](DigestScene& t) { t.world.find("Main Camera")->getComponent<Camera>()->backgroundColor.g = 1; }},
      {"an image's colour", [](DigestScene& t) { t.world.find("image")->getComponent<Image>()->color.r = 0.2f; }},
      {"an image's size",
       [](DigestScene& t) {
         t.world.find("image")->getComponent<RectTransform>()->size = {50, 20};
       }},
      {"a text", [](DigestScene& t) { t.world.find("label")->getComponent<Text>()->text = "13"; }},
      {"a tween's first step",
       [](DigestScene& t) {
         t.engine.tweens().moveLocalX(*t.world.find("image"), 30, 1);
         t.engine.runFrame(0.1);
       }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    // Each change gets a scene of its own. In a shared one the changes would pile up, and an
    // object hidden by one entry would make later changes to it invisible.
    DigestScene fresh;
    const uint64_t before = fresh.digest();
    change(fresh);
    EXPECT_NE(fresh.digest(), before);
  }
}

// The digest covers the world and the view size; markDirty covers the rest. A caller that skips
// frames needs both, as an equal digest says nothing about a mark that is set.
TEST(Digest, TakesTheViewSizeAndAMarkForChangesTheWorldDoesNotShow) {
  DigestScene scene;
  // The same world asked for at 310 by 200 instead of 300 by 200: only the width differs, and the
  // digest must too.
  EXPECT_NE(scene.digest(), scene.renderer->digest(scene.world, DigestScene::kW + 10, DigestScene::kH));
  scene.renderer->draw(scene.world);
  EXPECT_FALSE(scene.renderer->needsRedraw());
  scene.renderer->markDirty();
  EXPECT_TRUE(scene.renderer->needsRedraw());
  // Drawing is what takes the mark away; asking needsRedraw leaves it set.
  scene.renderer->draw(scene.world);
  EXPECT_FALSE(scene.renderer->needsRedraw());
}

}  // namespace
