// World drawing on SDL's software renderer: where sprites land, their tint and order, missing art, masks and
// particles among the sprites.
#include "platform/render/world_painter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/assets.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "support/log_capture.h"
#include "support/world_view_fixture.h"

namespace {

using namespace platform;

using testsupport::near;
using testsupport::Rgb;
using testsupport::WorldView;

constexpr Rgb kBackground{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

// --- Placement ------------------------------------------------------------------------------------

struct PlacementCase {
  const char* name;
  // Runs after the object has its red unit square and before the case's only draw, so it can
  // change the transform and the renderer alike.
  std::function<void(GameObject&, SpriteRenderer&)> setup;
  std::vector<std::pair<Vec2, bool>> probes;  // world point, covered by the sprite
};

TEST_F(WorldView, SpritesLandWhereTheirTransformPutsThem) {
  const std::vector<PlacementCase> cases = {
      {"moved",
       [](GameObject& o, SpriteRenderer&) {
         o.setLocalPosition({2, 1, 0});
       },
       {{{2, 1}, true}, {{2.4f, 1.4f}, true}, {{2.6f, 1}, false}, {{0, 0}, false}}},
      {"scaled",
       [](GameObject& o, SpriteRenderer&) {
         o.setLocalScale({3, 1, 1});
       },
       {{{1.4f, 0}, true}, {{-1.4f, 0}, true}, {{0, 0.6f}, false}, {{1.6f, 0}, false}}},
      {"turned 45 degrees",
       [](GameObject& o, SpriteRenderer&) {
         // The turned square's corners reach 0.707 along the axes, so 0.58 is covered though it
         // lies past the unturned edge at 0.5. On the diagonals it still ends at 0.5 from the
         // centre, and (0.42, 0.42) is 0.59 away.
         o.setLocalEulerAngles({0, 0, 45});
       },
       {{{0, 0.58f}, true}, {{-0.58f, 0}, true}, {{0.45f, 0.45f}, false}, {{-0.42f, -0.42f}, false}}},
      {"long and turned 30 degrees anticlockwise",
       [](GameObject& o, SpriteRenderer&) {
         // The bar is 3 long and 0.5 thick. A point 1.2 along it at 30 degrees is (1.2 x 0.866,
         // 1.2 x 0.5) = (1.04, 0.6). The mirrored point (1.04, -0.6) must stay empty, which tells
         // a turn the wrong way from the right one.
         o.setLocalScale({3, 0.5f, 1});
         o.setLocalEulerAngles({0, 0, 30});
       },
       {{{1.04f, 0.6f}, true}, {{-1.04f, -0.6f}, true}, {{1.04f, -0.6f}, false}, {{-1.04f, 0.6f}, false}}},
      {"flipped around a side pivot, long and turned",
       [](GameObject& o, SpriteRenderer& r) {
         // The asset is shared by every renderer that shows it, so the pivot is changed on a copy.
         // With the pivot on the left side the bar would run 3 units to the right; the flip
         // mirrors it about the pivot, so it runs left and, turned, down. The point (-2.3, -1.33)
         // is 2.66 along it, near the far end, and shows that the pivot has not slid back to the
         // middle.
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
         // With the pivot at its lower-left corner and the object at (1, 1), the square covers 1
         // to 2 both ways, so 0.9 is just outside on either axis.
         auto s = std::make_shared<SpriteAsset>(*r.sprite);
         s->pivot = {0, 0};
         r.sprite = s;
         o.setLocalPosition({1, 1, 0});
       },
       {{{1.5f, 1.5f}, true}, {{0.9f, 1.5f}, false}, {{1.5f, 0.9f}, false}}},
      {"flipped around a corner pivot",
       [](GameObject& o, SpriteRenderer& r) {
         // The flip mirrors about the pivot and not about the square's middle: x now runs from 0
         // to 1, while y stays 1 to 2.
         auto s = std::make_shared<SpriteAsset>(*r.sprite);
         s->pivot = {0, 0};
         r.sprite = s;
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
         // With false the child keeps its local scale of 1, so the parent's scale doubles it. Its
         // offset (1, 0) becomes (2, 0), then (0, 2) after the quarter turn, then (-3, 2) in the
         // world, and it covers x -4 to -2 and y 1 to 3.
         o.setParent(&parent, false);
         o.setLocalPosition({1, 0, 0});  // two units up from the parent once turned
       },
       {{{-3, 2}, true}, {{-3, 2.9f}, true}, {{-2.1f, 2}, true}, {{-3, 0.5f}, false}, {{-1, 2}, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& o = world.createObject(c.name);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = engine.assets().sprite("square");
    r.color = {1, 0, 0, 1};
    c.setup(o, r);
    draw();
    for (auto [p, covered] : c.probes)
      EXPECT_TRUE(near(at(p.x, p.y), covered ? kRed : kBackground)) << p.x << ", " << p.y;
    // Removed at once, or this red square would cover the next case's empty probes. A parent made
    // by the setup may stay, since it has no renderer.
    world.destroyNow(o);
  }
}

TEST_F(WorldView, TintAndAlphaBlendOverWhatIsBelow) {
  sprite("under", {0, 0, 0}, {0, 0, 1, 1});
  // This square covers x 0 to 1 and the blue one -0.5 to 0.5, so the three probes see blue alone,
  // half red over blue, and half red over the black background.
  sprite("over", {0.5f, 0, 0}, {1, 0, 0, 0.5f});
  draw();
  EXPECT_TRUE(near(at(-0.3f, 0), kBlue));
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
  c.sortingOrder = 0;
  draw();
  EXPECT_TRUE(near(at(0, 0), kRed)) << "the higher order on top";
  b.sortingOrder = 5;
  draw();
  EXPECT_TRUE(near(at(0, 0), kGreen));
  // The red one, at order 1, now beats blue at 0. Once it is inactive too, only blue is left.
  b.setEnabled(false);
  draw();
  EXPECT_TRUE(near(at(0, 0), kRed)) << "a disabled renderer draws nothing";
  a.gameObject().setActive(false);
  draw();
  EXPECT_TRUE(near(at(0, 0), kBlue)) << "nor does one on an inactive object";
}

TEST_F(WorldView, MissingArtIsReportedOnceAndTheRestStillDraws) {
  testsupport::LogCapture log;
  const std::string fixtures = NAILSALON_TEST_FIXTURES;
  engine.assets().addSprite({"lost", fixtures + "/sprites/no_such_file.svg", 1, 1, {0.5f, 0.5f}});
  engine.assets().addSprite({"garbled", fixtures + "/sprites/broken.svg", 1, 1, {0.5f, 0.5f}});
  sprite("lost one", {-2, 0, 0}, {1, 1, 1, 1}, "lost");
  sprite("garbled one", {2, 0, 0}, {1, 1, 1, 1}, "garbled");
  sprite("fine", {0, 0, 0}, {0, 1, 0, 1});
  auto& none = sprite("no sprite", {0, 2, 0}, {1, 1, 1, 1});
  none.sprite = nullptr;
  for (int i = 0; i < 3; ++i) draw();
  EXPECT_EQ(log.errorsMentioning({"lost", "no_such_file.svg"}), 1u);
  EXPECT_EQ(log.errorsMentioning({"garbled", "broken.svg"}), 1u);
  // Three draws give one line for each broken file, and the renderer with a null sprite adds none.
  EXPECT_EQ(log.errors.size(), 2u);
  EXPECT_TRUE(near(at(0, 0), kGreen));
  EXPECT_TRUE(near(at(-2, 0), kBackground));
}

// --- Masks ----------------------------------------------------------------------------------------

struct MaskCase {
  const char* name;
  // Interaction 0 ignores masks, 1 shows the sprite inside them and 2 outside. A renderer in group
  // 0 heeds masks of every group, another group only its own. When no mask matches, 1 therefore
  // hides the whole sprite and 2 shows all of it.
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
    mask.sprite = engine.assets().sprite("circle");
    mask.maskGroup = c.maskGroup;
    draw();
    EXPECT_TRUE(near(at(0, 0), c.centreShown ? kRed : kBackground));
    // This point is 0.36 from the centre, inside the circle's radius of 0.5. The next, (0.42,
    // 0.42), is 0.59 away yet within the circle's bounding square, so a mask cut as a plain
    // rectangle would fail there.
    EXPECT_TRUE(near(at(0.2f, -0.3f), c.centreShown ? kRed : kBackground));
    // Inside the circle's square but outside the circle, and well outside it.
    EXPECT_TRUE(near(at(0.42f, 0.42f), c.outsideShown ? kRed : kBackground));
    EXPECT_TRUE(near(at(1.2f, 0), c.outsideShown ? kRed : kBackground));
    EXPECT_TRUE(near(at(2, 0), kBackground));
    world.destroyNow(r.gameObject());
    // A mask left behind would act on the next case's sprite as well.
    world.destroyNow(m);
  }
}

TEST_F(WorldView, MaskUnionAndOrderWithUnmaskedNeighbours) {
  // Two masks side by side reveal two discs of a masked strip; a later unmasked sprite stays on top.
  auto& strip = sprite("strip", {0, 0, 0}, {1, 0, 0, 0.5f});
  strip.gameObject().setLocalScale({6, 1, 1});
  strip.maskInteraction = 1;
  strip.sortingOrder = 1;
  for (float x : {-2.0f, 2.0f}) {
    GameObject& m = world.createObject("dot");
    m.setLocalPosition({x, 0, 0});
    m.addComponent<SpriteMask>().sprite = engine.assets().sprite("circle");
  }
  auto& below = sprite("below", {0, 0, 0}, {0, 0, 1, 1});
  below.gameObject().setLocalScale({8, 2, 1});
  // The green square spans x 1.75 to 2.25 and the right mask 1.5 to 2.5, so the probe at 2.4 sees
  // the masked strip beside it.
  auto& above = sprite("above", {2, 0, 0}, {0, 1, 0, 1});
  above.gameObject().setLocalScale({0.5f, 0.5f, 1});
  above.sortingOrder = 2;
  draw();
  EXPECT_TRUE(near(at(-2, 0), {128, 0, 127})) << "half-seen red over blue, through the left mask";
  EXPECT_TRUE(near(at(2.4f, 0), {128, 0, 127})) << "through the right mask";
  EXPECT_TRUE(near(at(0, 0), kBlue)) << "between the masks";
  EXPECT_TRUE(near(at(2, 0), kGreen)) << "the later, unmasked sprite on top";
}

// --- Particles ------------------------------------------------------------------------------------

TEST_F(WorldView, ParticlesDrawAtTheirSortingOrder) {
  GameObject& o = world.createObject("sparkles");
  auto& ps = o.addComponent<ParticleSystem>();
  ps.sprite = engine.assets().sprite("square");
  ps.color = {0, 1, 0, 1};
  // One particle, two units wide and standing still at the origin, covers the probe at (0, 0). Its
  // life of 10 seconds far outlasts the single frame run below.
  ps.startSize = 2;
  ps.speed = 0;
  ps.burstCount = 1;
  ps.rate = 0;
  ps.lifetime = 10;
  ps.sortingOrder = 3;
  EXPECT_TRUE(ps.isPlaying()) << "playOnAwake";
  engine.runFrame(0.05);
  auto& s = sprite("under", {0, 0, 0}, {1, 0, 0, 1});
  s.sortingOrder = 2;
  draw();
  EXPECT_TRUE(near(at(0, 0), kGreen));
  s.sortingOrder = 4;
  draw();
  EXPECT_TRUE(near(at(0, 0), kRed));
}

}  // namespace
