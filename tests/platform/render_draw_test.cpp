// World drawing on SDL's software renderer: where sprites land, their order, masks, missing art, particles,
// the letterbox and screenshots.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/assets.h"
#include "platform/render/camera.h"
#include "platform/render/letterbox.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_types.h"
#include "platform/engine/renderer.h"
#include "platform/render/screenshot.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "support/log_capture.h"
#include "support/software_view.h"
#include "support/program_runner.h"

namespace {

using namespace platform;

using testsupport::near;
using testsupport::Rgb;

constexpr Rgb kBackground{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

// A 300 x 200 software view of the world: 20 pixels per world unit, x -7.5..7.5, y -5..5.
class WorldView : public ::testing::Test, protected testsupport::SoftwareView {
 protected:
  static constexpr int kW = 300, kH = 200;

  // The aspect 1.5 matches 300 x 200, so a world unit is 20 pixels both ways. The camera stands
  // back at z -10 from the sprites, which these tests place at z 0. Only the two fixtures named
  // here are registered; a test that wants other art adds it before asking for it.
  WorldView() : SoftwareView(kW, kH) {
    GameObject& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.setLocalPosition({0, 0, -10});
    auto& camera = cam.addComponent<Camera>();
    camera.setAspect(1.5f);
    camera.backgroundColor = {0, 0, 0, 1};
    for (const char* name : {"square", "circle"})
      world.assets().addSprite(
          {name, std::string(NAILSALON_TEST_FIXTURES) + "/sprites/" + name + ".svg", 1, 1, {0.5f, 0.5f}});
  }

  // Gives a new object its renderer in one go. The reference belongs to the object, so it is good
  // only until that object is destroyed; tests reach the object itself through gameObject().
  SpriteRenderer& sprite(const std::string& name, Vec3 at, Color color, const std::string& art = "square") {
    GameObject& o = world.createObject(name);
    o.setLocalPosition(at);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = world.assets().sprite(art);
    r.color = color;
    return r;
  }

  void draw() { renderer->draw(world); }

  // The colour at a world point.
  Rgb at(float x, float y) const {
    // World y grows upwards but pixel rows count down, hence the subtraction from kH. The origin
    // falls on pixel (150, 100) and the point (2, 1) on (190, 80). Points must lie inside the
    // view: x 7.5 would already be column 300, and y -5 row 200, one past the last.
    const int px = int(std::floor((x + 7.5f) * 20)), py = int(std::floor(kH - (y + 5) * 20));
    return pixel(px, py);
  }

};

// --- Placement ------------------------------------------------------------------------------------

struct PlacementCase {
  const char* name;
  std::function<void(GameObject&, SpriteRenderer&)> setup;
  std::vector<std::pair<Vec2, bool>> probes;  // world point, covered by the sprite
};

TEST_F(WorldView, SpritesLandWhereTheirTransformPutsThem) {
  const std::vector<PlacementCase> cases = {
      {"moved",
       [](GameObject& o, SpriteRenderer&) {
         // The unit square now covers x 1.5 to 2.5, so 2.4 is inside and 2.6 outside. The probe at
         // the origin shows that nothing stays at the old place.
         o.setLocalPosition({2, 1, 0});
       },
       {{{2, 1}, true}, {{2.4f, 1.4f}, true}, {{2.6f, 1}, false}, {{0, 0}, false}}},
      {"scaled",
       [](GameObject& o, SpriteRenderer&) {
         // Only x grows: the square reaches 1.5 to either side but still 0.5 up and down.
         o.setLocalScale({3, 1, 1});
       },
       {{{1.4f, 0}, true}, {{-1.4f, 0}, true}, {{0, 0.6f}, false}, {{1.6f, 0}, false}}},
      {"turned 45 degrees",
       [](GameObject& o, SpriteRenderer&) { o.setLocalEulerAngles({0, 0, 45}); },
       {{{0, 0.58f}, true}, {{-0.58f, 0}, true}, {{0.45f, 0.45f}, false}, {{-0.42f, -0.42f}, false}}},
      {"long and turned 30 degrees anticlockwise",
       [](GameObject& o, SpriteRenderer&) {
         // The probes are 1.2 units from the centre, along the bar and along its mirror image, so
         // a turn with the wrong sign fails all four.
         o.setLocalScale({3, 0.5f, 1});
         o.setLocalEulerAngles({0, 0, 30});
       },
       {{{1.04f, 0.6f}, true}, {{-1.04f, -0.6f}, true}, {{1.04f, -0.6f}, false}, {{-1.04f, 0.6f}, false}}},
      {"flipped around a side pivot, long and turned",
       [](GameObject& o, SpriteRenderer& r) {
         // Works on a copy because other renderers may show the same asset. The flip must happen
         // about the pivot before the turn: the bar then starts at the origin and runs to the
         // lower left, and (1.04, 0.6), where it would lie unflipped, is empty.
         auto s = std::make_shared<SpriteAsset>(*r.sprite);
         s->pivot = {0, 0.5f};
         r.sprite = s;
         r.flipX = true;
         o.setLocalScale({3, 0.5f, 1});
         o.setLocalEulerAngles({0, 0, 30});
       },
       {{{-1.04f, -0.6f}, true}, {{-2.3f, -1.33f}, true}, {{1.04f, 0.6f}, false}, {{-1.04f, 0.6f}, false}}},
      {"pivot at the lower-left corner",
       [](GameObject& o, SpriteRenderer& r) {
         auto s = std::make_shared<SpriteAsset>(*r.sprite);
         s->pivot = {0, 0};
         r.sprite = s;
         o.setLocalPosition({1, 1, 0});
       },
       {{{1.5f, 1.5f}, true}, {{0.9f, 1.5f}, false}, {{1.5f, 0.9f}, false}}},
      {"flipped around a corner pivot",
       [](GameObject& o, SpriteRenderer& r) {
         auto s = std::make_shared<SpriteAsset>(*r.sprite);
         s->pivot = {0, 0};
         r.sprite = s;
         // The square is mirrored across the line x = 1, from 1..2 to 0..1.
         r.flipX = true;
         o.setLocalPosition({1, 1, 0});
       },
       {{{0.5f, 1.5f}, true}, {{1.5f, 1.5f}, false}}},
      {"child of a turned, scaled parent",
       [this](GameObject& o, SpriteRenderer&) {
         GameObject& parent = world.createObject("parent");
         parent.setLocalPosition({-3, 0, 0});
         parent.setLocalEulerAngles({0, 0, 90});
         parent.setLocalScale({2, 2, 1});
         // The child keeps its own local values under the parent, so it takes on the parent's
         // scale and is two units wide. That is why (-3, 2.9) and (-2.1, 2), 0.9 from its centre
         // at (-3, 2), are covered.
         o.setParent(&parent, false);
         o.setLocalPosition({1, 0, 0});  // two units up from the parent once turned
       },
       {{{-3, 2}, true}, {{-3, 2.9f}, true}, {{-2.1f, 2}, true}, {{-3, 0.5f}, false}, {{-1, 2}, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& o = world.createObject(c.name);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = world.assets().sprite("square");
    r.color = {1, 0, 0, 1};
    c.setup(o, r);
    draw();
    for (auto [p, covered] : c.probes)
      EXPECT_TRUE(near(at(p.x, p.y), covered ? kRed : kBackground)) << p.x << ", " << p.y;
    // The cases share one world, so each must take its sprite away before the next probes for
    // background.
    world.destroyNow(o);
  }
}

TEST_F(WorldView, TintAndAlphaBlendOverWhatIsBelow) {
  sprite("under", {0, 0, 0}, {0, 0, 1, 1});
  sprite("over", {0.5f, 0, 0}, {1, 0, 0, 0.5f});
  draw();
  EXPECT_TRUE(near(at(-0.3f, 0), kBlue));
  // Half of 255 red gives 128, and the other half of the blue below leaves 127. At 0.8 only black
  // is below, so no blue is left.
  EXPECT_TRUE(near(at(0.3f, 0), {128, 0, 127}));
  EXPECT_TRUE(near(at(0.8f, 0), {128, 0, 0}));
}

TEST_F(WorldView, SortingOrderFirstThenCreationOrder) {
  auto& a = sprite("a", {0, 0, 0}, {1, 0, 0, 1});
  auto& b = sprite("b", {0, 0, 0}, {0, 1, 0, 1});
  auto& c = sprite("c", {0, 0, 0}, {0, 0, 1, 1});
  a.sortingOrder = 1;
  b.sortingOrder = 0;
  c.sortingOrder = 1;
  draw();
  EXPECT_TRUE(near(at(0, 0), kBlue)) << "equal orders: the later one on top";
  // Blue drops to order 0 with green, leaving red alone at 1. Being created last helps only among
  // equal orders.
  c.sortingOrder = 0;
  draw();
  EXPECT_TRUE(near(at(0, 0), kRed)) << "the higher order on top";
  b.sortingOrder = 5;
  draw();
  EXPECT_TRUE(near(at(0, 0), kGreen));
  b.setEnabled(false);
  draw();
  EXPECT_TRUE(near(at(0, 0), kRed)) << "a disabled renderer draws nothing";
  // Deactivating the object hides its renderer though that is still enabled. Green is already off,
  // so blue is what remains.
  a.gameObject().setActive(false);
  draw();
  EXPECT_TRUE(near(at(0, 0), kBlue)) << "nor does one on an inactive object";
}

TEST_F(WorldView, MissingArtIsReportedOnceAndTheRestStillDraws) {
  testsupport::LogCapture log;
  const std::string fixtures = NAILSALON_TEST_FIXTURES;
  world.assets().addSprite({"lost", fixtures + "/sprites/no_such_file.svg", 1, 1, {0.5f, 0.5f}});
  world.assets().addSprite({"garbled", fixtures + "/sprites/broken.svg", 1, 1, {0.5f, 0.5f}});
  sprite("lost one", {-2, 0, 0}, {1, 1, 1, 1}, "lost");
  sprite("garbled one", {2, 0, 0}, {1, 1, 1, 1}, "garbled");
  sprite("fine", {0, 0, 0}, {0, 1, 0, 1});
  auto& none = sprite("no sprite", {0, 2, 0}, {1, 1, 1, 1});
  none.sprite = nullptr;
  // Drawing repeatedly shows that a failed load is remembered and not reported again each frame.
  for (int i = 0; i < 3; ++i) draw();
  EXPECT_EQ(log.errorsMentioning({"lost", "no_such_file.svg"}), 1u);
  EXPECT_EQ(log.errorsMentioning({"garbled", "broken.svg"}), 1u);
  EXPECT_EQ(log.errors.size(), 2u);
  EXPECT_TRUE(near(at(0, 0), kGreen));
  EXPECT_TRUE(near(at(-2, 0), kBackground));
}

TEST_F(WorldView, DrawsNothingButTheBackgroundWithoutACamera) {
  sprite("s", {0, 0, 0}, {1, 0, 0, 1});
  // The sprite is at the probed point, so any view still drawn through the removed camera would
  // show red there.
  world.destroyNow(*world.find("Main Camera"));
  draw();
  EXPECT_TRUE(near(at(0, 0), kBackground));
}

// --- Masks ----------------------------------------------------------------------------------------

struct MaskCase {
  const char* name;
  // For the interaction, 0 is unmasked, 1 is inside and 2 is outside. The two flags say what is
  // expected within the circle and around it, up to the edge of the red square. Rows with renderer
  // group 3 and mask group 4 have no matching mask: inside then shows nothing, outside everything.
  int interaction, rendererGroup, maskGroup;
  bool centreShown, outsideShown;
};

TEST_F(WorldView, MaskedSpritesShowOnlyWhereTheirMasksSay) {
  // A 3 x 3 red square behind a circle mask one unit across at the origin.
  const std::vector<MaskCase> cases = {
      {"visible inside", 1, 0, 0, true, false},
      {"visible outside", 2, 0, 0, false, true},
      {"unmasked", 0, 0, 0, true, true},
      {"inside, own group", 1, 3, 3, true, false},
      {"inside, another group's mask", 1, 3, 4, false, false},
      {"outside, another group's mask", 2, 3, 4, true, true},
      {"every mask for group 0", 1, 0, 7, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& r = sprite("painted", {0, 0, 0}, {1, 0, 0, 1});
    r.gameObject().setLocalScale({3, 3, 1});
    r.maskInteraction = c.interaction;
    r.maskGroup = c.rendererGroup;
    GameObject& m = world.createObject("mask");
    auto& mask = m.addComponent<SpriteMask>();
    mask.sprite = world.assets().sprite("circle");
    mask.maskGroup = c.maskGroup;
    draw();
    EXPECT_TRUE(near(at(0, 0), c.centreShown ? kRed : kBackground));
    EXPECT_TRUE(near(at(0.2f, -0.3f), c.centreShown ? kRed : kBackground));
    // Inside the circle's square but outside the circle, and well outside it.
    EXPECT_TRUE(near(at(0.42f, 0.42f), c.outsideShown ? kRed : kBackground));
    EXPECT_TRUE(near(at(1.2f, 0), c.outsideShown ? kRed : kBackground));
    // The red square ends at 1.5, so this stays background whatever the mask does.
    EXPECT_TRUE(near(at(2, 0), kBackground));
    world.destroyNow(r.gameObject());
    // The mask goes too, since it would otherwise join the next case's masks.
    world.destroyNow(m);
  }
}

TEST_F(WorldView, MaskUnionAndOrderWithUnmaskedNeighbours) {
  // Two masks side by side reveal two discs of a masked strip; a later unmasked sprite stays on top.
  auto& strip = sprite("strip", {0, 0, 0}, {1, 0, 0, 0.5f});
  strip.gameObject().setLocalScale({6, 1, 1});
  strip.maskInteraction = 1;
  strip.sortingOrder = 1;
  // The masks add up: the strip shows in either disc, x -2.5 to -1.5 or 1.5 to 2.5, and blue shows
  // through at the origin between them.
  for (float x : {-2.0f, 2.0f}) {
    GameObject& m = world.createObject("dot");
    m.setLocalPosition({x, 0, 0});
    m.addComponent<SpriteMask>().sprite = world.assets().sprite("circle");
  }
  auto& below = sprite("below", {0, 0, 0}, {0, 0, 1, 1});
  below.gameObject().setLocalScale({8, 2, 1});
  auto& above = sprite("above", {2, 0, 0}, {0, 1, 0, 1});
  above.gameObject().setLocalScale({0.5f, 0.5f, 1});
  above.sortingOrder = 2;
  draw();
  EXPECT_TRUE(near(at(-2, 0), {128, 0, 127})) << "half-seen red over blue, through the left mask";
  EXPECT_TRUE(near(at(2.4f, 0), {128, 0, 127})) << "through the right mask";
  EXPECT_TRUE(near(at(0, 0), kBlue)) << "between the masks";
  EXPECT_TRUE(near(at(2, 0), kGreen)) << "the later, unmasked sprite on top";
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
  m.addComponent<SpriteMask>().sprite = world.assets().sprite("square");
  auto& ps = world.createObject("sparkles").addComponent<ParticleSystem>();
  ps.sprite = world.assets().sprite("circle");
  ps.burstCount = 20;
  // No frame is run between the draws below, so the particles stay where this one step puts them.
  ps.advance(0.3f);
  auto pixels = [this] {
    const auto* p = static_cast<const uint8_t*>(surface->pixels);
    // Takes whole rows, pitch and not just width, so any stray byte counts as a difference.
    return std::vector<uint8_t>(p, p + size_t(surface->pitch) * kH);
  };
  draw();
  const auto first = pixels();
  draw();
  EXPECT_TRUE(first == pixels()) << "drawn again by the same renderer";
  // The surface still holds the right picture, which would hide a fresh renderer that left some
  // pixels unpainted. Overwriting it first means equal bytes can only come from the new draw.
  std::memset(surface->pixels, 0x5a, size_t(surface->pitch) * kH);
  renderer = std::make_unique<Renderer>(sdl);
  draw();
  EXPECT_TRUE(first == pixels()) << "drawn by a fresh renderer";
}

// --- Particles ------------------------------------------------------------------------------------

TEST_F(WorldView, ParticlesAreSeededBurstThenFadeOut) {
  auto make = [this](const std::string& name) -> ParticleSystem& {
    GameObject& o = world.createObject(name);
    auto& ps = o.addComponent<ParticleSystem>();
    ps.sprite = world.assets().sprite("square");
    ps.burstCount = 5;
    ps.rate = 10;
    ps.duration = 0.5f;
    ps.loop = false;
    ps.lifetime = 0.5f;
    ps.seed = 7;
    EXPECT_TRUE(ps.isPlaying()) << "plays on awake";
    // Starting on awake is checked and then undone, so that both systems begin together from the
    // play() calls below with the same seed.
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
  // This brings both to 0.4 seconds, still within the emission time of 0.5. The sizes are compared
  // with ASSERT first because the loop after it indexes both lists with one count.
  for (int i = 0; i < 3; ++i) {
    a.advance(0.1f);
    b.advance(0.1f);
  }
  ASSERT_EQ(a.particles().size(), b.particles().size());
  for (size_t i = 0; i < a.particles().size(); ++i) {
    EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    EXPECT_EQ(a.particleSize(a.particles()[i]), b.particleSize(b.particles()[i]));
  }
  // Another second passes: emission ends at 0.5 seconds and the last particle, living 0.5, is gone
  // by about 1.0, well before 1.4.
  for (int i = 0; i < 10; ++i) a.advance(0.1f);
  EXPECT_TRUE(a.particles().empty());
  EXPECT_FALSE(a.isPlaying()) << "a finished, non-looping system stops by itself";
  b.stop();
  EXPECT_FALSE(b.isPlaying());
  // The system stopped at 0.4 seconds and is now at 0.6. The burst from the start has outlived its
  // 0.5 seconds, but a particle born at 0.3 has 0.2 left.
  b.advance(0.2f);
  EXPECT_FALSE(b.particles().empty()) << "stopping leaves the sparkles in flight";
}

TEST_F(WorldView, ParticlesDrawAtTheirSortingOrder) {
  GameObject& o = world.createObject("sparkles");
  auto& ps = o.addComponent<ParticleSystem>();
  ps.sprite = world.assets().sprite("square");
  ps.color = {0, 1, 0, 1};
  ps.startSize = 2;
  ps.speed = 0;
  ps.burstCount = 1;
  ps.rate = 0;
  ps.lifetime = 10;
  ps.sortingOrder = 3;
  EXPECT_TRUE(ps.isPlaying()) << "playOnAwake";
  // Lets the system emit its single particle before anything is drawn. It neither moves nor dies
  // within the test, so only the sorting order decides what the centre shows.
  world.runFrame(0.05);
  auto& s = sprite("under", {0, 0, 0}, {1, 0, 0, 1});
  s.sortingOrder = 2;
  draw();
  EXPECT_TRUE(near(at(0, 0), kGreen));
  s.sortingOrder = 4;
  draw();
  EXPECT_TRUE(near(at(0, 0), kRed));
}

// --- Output ---------------------------------------------------------------------------------------

TEST(Letterbox, KeepsTheAspectAndCentres) {
  struct Case {
    int w, h;
    float aspect;
    SDL_Rect want;
  };
  // For 1920 x 1080 the width is 1080 x 1.5 = 1620 and the bars share the other 300. For 1000 x
  // 1000 the height 666.7 rounds to 667, and half of the remaining 333 is cut to 166. A window one
  // pixel high wants 1.5 columns and gets 2, starting at (801 - 2) / 2 = 399. With no width the
  // result is empty, and an aspect of zero or NaN fills the window.
  const std::vector<Case> cases = {
      {1920, 1080, 1.5f, {150, 0, 1620, 1080}},                                  // bars left and right
      {1000, 1000, 1.5f, {0, 166, 1000, 667}},                                   // bars above and below
      {1200, 800, 1.5f, {0, 0, 1200, 800}},                                      // exact
      {801, 1, 1.5f, {399, 0, 2, 1}},           {0, 600, 1.5f, {0, 0, 0, 600}},  // nothing to fit in
      {640, 480, 0.0f, {0, 0, 640, 480}},                                        // no aspect: the whole window
      {640, 480, NAN, {0, 0, 640, 480}},
  };
  for (const auto& c : cases) {
    const SDL_Rect r = letterbox(c.w, c.h, c.aspect);
    // SDL_Rect is a plain C struct without ==, so its fields are compared one by one.
    EXPECT_EQ(r.x, c.want.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.want.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.w, c.want.w) << c.w << "x" << c.h;
    EXPECT_EQ(r.h, c.want.h) << c.w << "x" << c.h;
  }
}

TEST_F(WorldView, DrawsIntoTheViewportOnly) {
  // The driver letterboxes by setting the viewport: the camera's view fills it, the bars stay.
  SDL_SetRenderDrawColor(sdl, 9, 9, 9, 255);
  // SDL_RenderClear ignores the viewport, so the whole window turns grey here. The same call
  // inside the draw would wipe the bars, which is what the last two probes watch for.
  SDL_RenderClear(sdl);
  const SDL_Rect box{0, 50, 300, 100};  // a view half as high: 10 pixels per unit
  SDL_RenderSetViewport(sdl, &box);
  // The aspect must follow the box, 300 / 100 = 3. The view is still ten units high, now on 100
  // rows.
  world.find("Main Camera")->getComponent<Camera>()->setAspect(3.0f);
  sprite("s", {0, 0, 0}, {1, 0, 0, 1});
  draw();
  EXPECT_TRUE(near(pixel(150, 100), kRed));
  // The square covers rows 95 to 105 at ten pixels a unit. At the full window's twenty it would
  // reach row 110 and cover this probe.
  EXPECT_TRUE(near(pixel(150, 107), kBackground)) << "one unit is ten pixels here";
  EXPECT_TRUE(near(pixel(10, 20), {9, 9, 9})) << "the bar above";
  EXPECT_TRUE(near(pixel(10, 180), {9, 9, 9})) << "the bar below";
}

TEST_F(WorldView, ScreenshotWritesThePixelsOrReportsWhy) {
  testsupport::LogCapture log;
  sprite("s", {0, 0, 0}, {0, 0, 1, 1});
  draw();
  const testsupport::ScratchDir scratch;
  const std::filesystem::path& dir = scratch.path();
  const std::string path = (dir / "shot.png").string();
  ASSERT_TRUE(saveScreenshot(sdl, path));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, kW);
  EXPECT_EQ(png->h, kH);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_LockSurface(png);
  const auto* row = static_cast<const uint8_t*>(png->pixels) + (kH / 2) * png->pitch;
  Uint32 p = 0;
  // The loaded PNG may have three or four bytes a pixel, so only that many are copied into the
  // zeroed value, and SDL_GetRGBA reads it by the surface's own format. The middle pixel lies
  // within the blue square.
  std::memcpy(&p, row + (kW / 2) * png->format->BytesPerPixel, png->format->BytesPerPixel);
  SDL_GetRGBA(p, png->format, &r, &g, &b, &a);
  SDL_UnlockSurface(png);
  SDL_FreeSurface(png);
  EXPECT_TRUE(near({r, g, b}, kBlue));
  EXPECT_TRUE(log.errors.empty());

  // The missing folder is not created: the call fails and logs one line that names the path.
  EXPECT_FALSE(saveScreenshot(sdl, (dir / "no_such_folder" / "shot.png").string()));
  EXPECT_EQ(log.errorsMentioning({"screenshot", "no_such_folder"}), 1u);
}

}  // namespace
