// Sprite art made ahead of need: raster size steps, the raster workers, stand-ins while a new size is made,
// prepared art kept until used and uploaded a band at a time, and the plans of what a scene file names and
// of what a world would draw.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/content/assets.h"
#include "platform/render/camera.h"
#include "platform/engine/renderer.h"
#include "platform/engine/sprite_plan.h"
#include "platform/render/sprite_rasters.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprite_textures.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/log_capture.h"
#include "support/program_runner.h"

namespace {

using namespace platform;

std::string fixtureSvg(const std::string& name) {
  return std::string(NAILSALON_TEST_FIXTURES) + "/sprites/" + name + ".svg";
}

SpriteRef art(const std::string& name, float w, float h, const std::string& file = "") {
  return std::make_shared<const SpriteAsset>(
      SpriteAsset{name, file.empty() ? fixtureSvg(name) : file, w, h, {0.5f, 0.5f}});
}

// Until `done` holds or a few seconds pass (the workers are other threads).
bool eventually(const std::function<bool()>& done) {
  // The condition is tested before the clock, so it runs at least once. The full ten seconds pass
  // only when it never holds.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

int textureWidth(SDL_Texture* t) {
  int w = 0;
  if (t) SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
  return w;
}

// --- Size steps --------------------------------------------------------------------------------------

TEST(SpriteSizeSteps, SmallArtDoublesAndHalvesLargeArtGoesInQuarterOctaves) {
  // Up to 256 the expected steps are powers of two with one halfway step between, so 9 becomes 12
  // and 130 becomes 192. Above that they grow by the fourth root of two, rounded up: 256 leads to
  // 304.4, so 305. Not-a-number, negative and zero sizes land on 8.
  const std::pair<float, int> cases[] = {
      {std::numeric_limits<float>::quiet_NaN(), 8},
      {-5, 8},
      {0, 8},
      {8, 8},
      {9, 12},
      {100, 128},
      {130, 192},
      {256, 256},
      {257, 305},
      {1200, 1218},
      {1218, 1218},
      {2048, 2048},
      {4000, 4096},
      {1e9f, 4096},
  };
  for (auto [pixels, step] : cases) EXPECT_EQ(SpriteTextures::sizeStep(pixels), step) << pixels;
}

TEST(SpriteSizeSteps, EveryStepCoversItsSizeWithLittleToSpare) {
  int last = 0;
  for (float p = 1; p <= SpriteTextures::kMaxSide; p += 0.75f) {
    const int step = SpriteTextures::sizeStep(p);
    ASSERT_GE(float(step), p);
    ASSERT_GE(step, last) << p;
    if (p > 8) {
      // The widest small gap is a factor of 1.5, as from 8 to 12; a quarter octave is about 1.189.
      // The extra 1 leaves room for rounding up. Sizes up to 8 are left out because the smallest
      // step may be many times larger.
      ASSERT_LE(float(step), p * (p > 256 ? 1.19f : 1.5f) + 1) << p;
    }
    last = step;
  }
}

TEST(SpriteSizeSteps, RasterWidthKeepsTheArtsShapeUnderTheCap) {
  const SpriteAsset tall{"tall", "tall.svg", 1, 2, {0.5f, 0.5f}};
  const SpriteAsset wide{"wide", "wide.SVG", 4, 1, {0.5f, 0.5f}};
  const SpriteAsset bitmap{"photo", "photo.png", 1, 1, {0.5f, 0.5f}};
  // The 100 pixel height goes up to the 128 step, and a shape of 1 by 2 makes that 64 wide. In the
  // next case the height is cut to 2400, which leaves a width of 1200.
  EXPECT_EQ(SpriteTextures::rasterWidth(tall, 50, 100, 4096), 64) << "the height sets the width";
  EXPECT_EQ(SpriteTextures::rasterWidth(tall, 5000, 10000, 2400), 1200) << "its height fits the cap";
  EXPECT_EQ(SpriteTextures::rasterWidth(wide, 5000, 1250, 2400), 2400);
  EXPECT_EQ(SpriteTextures::rasterWidth(bitmap, 300, 300, 4096), 0) << "bitmaps come in one size";
  // The cap is twice the longer screen side, held between 2048 and kMaxSide: 1200 gives 2400, 300
  // would give only 600 and is raised, and 3840 would give 7680 and is cut.
  EXPECT_EQ(SpriteTextures::sideCap(1200, 800), 2400);
  EXPECT_EQ(SpriteTextures::sideCap(300, 200), 2048);
  EXPECT_EQ(SpriteTextures::sideCap(3840, 2160), SpriteTextures::kMaxSide);
}

// --- Workers -------------------------------------------------------------------------------------------

TEST(SpriteRastersTest, AWorkerMakesWhatIsAskedAndTheAskerTakesIt) {
  SpriteRasters rasters(2);
  const RasterKey key{fixtureSvg("circle"), 96};
  rasters.request(key, "circle", false);
  rasters.request(key, "circle", true);  // once only, however often asked
  EXPECT_TRUE(rasters.known(key));
  // finished lists keys without handing over their surfaces, so polling it uses nothing up and the
  // result is still there for takeIfDone.
  ASSERT_TRUE(eventually([&] { return !rasters.finished().empty(); }));
  EXPECT_EQ(rasters.finished(), std::vector<RasterKey>{key});
  auto done = rasters.takeIfDone(key);
  ASSERT_TRUE(done && done->surface);
  EXPECT_EQ(done->surface->w, 96);
  EXPECT_EQ(done->surface->h, 96);
  // Taking a result passes the surface to the caller, who must free it. It also clears the key, so
  // known turns false and a second take finds nothing.
  SDL_FreeSurface(done->surface);
  EXPECT_FALSE(rasters.known(key));
  EXPECT_FALSE(rasters.takeIfDone(key));
}

TEST(SpriteRastersTest, TakingWhatNobodyAskedForMakesItHereAndFailuresSayWhy) {
  SpriteRasters rasters(1);
  SpriteRasters::Result made = rasters.take({fixtureSvg("halves"), 48}, "halves");
  ASSERT_NE(made.surface, nullptr);
  EXPECT_EQ(made.surface->w, 48);
  SDL_FreeSurface(made.surface);

  // The file is broken.svg, so the word garbled in the error has to come from the name passed in.
  // A failure is a null surface with a text, which leaves nothing to free.
  const SpriteRasters::Result garbled = rasters.take({fixtureSvg("broken"), 48}, "garbled");
  EXPECT_EQ(garbled.surface, nullptr);
  EXPECT_NE(garbled.error.find("garbled"), std::string::npos) << garbled.error;
  EXPECT_NE(garbled.error.find("not an SVG"), std::string::npos) << garbled.error;
  const SpriteRasters::Result missing = rasters.take({fixtureSvg("absent"), 48}, "absent");
  EXPECT_EQ(missing.surface, nullptr);
  EXPECT_NE(missing.error.find("cannot read"), std::string::npos) << missing.error;
}

TEST(SpriteRastersTest, ArtOfOneColourComesBackSmallAndTheSame) {
  SpriteRasters::Result flat = SpriteRasters::rasterise(fixtureSvg("square"), 1218, "square");
  ASSERT_NE(flat.surface, nullptr);
  EXPECT_LT(flat.surface->w, 64);
  // Mapping through the surface's own format keeps the comparison independent of channel order.
  // The pitch is divided by 4 below because SDL gives it in bytes.
  const Uint32 white = SDL_MapRGBA(flat.surface->format, 255, 255, 255, 255);
  for (int y = 0; y < flat.surface->h; ++y)
    for (int x = 0; x < flat.surface->w; ++x)
      ASSERT_EQ(static_cast<const Uint32*>(flat.surface->pixels)[y * flat.surface->pitch / 4 + x], white);
  SDL_FreeSurface(flat.surface);
  // Two colours stay at the size asked for.
  SpriteRasters::Result halves = SpriteRasters::rasterise(fixtureSvg("halves"), 1218, "halves");
  ASSERT_NE(halves.surface, nullptr);
  EXPECT_EQ(halves.surface->w, 1218);
  SDL_FreeSurface(halves.surface);
}

// --- Textures ------------------------------------------------------------------------------------------

class SpriteTexturesTest : public ::testing::Test {
 protected:
  // Member initialisers run before this body, so rasters already exists when SpriteTextures
  // receives it. The software renderer draws into a plain surface, so no window is needed.
  SpriteTexturesTest() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    textures = std::make_unique<SpriteTextures>(sdl_, rasters);
  }
  // The order matters: SDL_DestroyRenderer also frees the textures made from it, so SpriteTextures
  // must let go of its own first, and the surface must outlast the renderer that draws into it.
  ~SpriteTexturesTest() override {
    textures.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }

  std::shared_ptr<SpriteRasters> rasters = std::make_shared<SpriteRasters>(2);
  std::unique_ptr<SpriteTextures> textures;
  SpriteRef circle = art("circle", 1, 1);
  SpriteRef halves = art("halves", 1, 1);

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
};

TEST_F(SpriteTexturesTest, WithoutStandInsEveryDrawGetsItsOwnSize) {
  EXPECT_EQ(textureWidth(textures->get(*circle, 50, 50)), 64);
  EXPECT_EQ(textureWidth(textures->get(*circle, 100, 100)), 128);
  EXPECT_EQ(textureWidth(textures->get(*circle, 300, 300)), 305);
  EXPECT_EQ(textures->textureCount(), 3u);
}

TEST_F(SpriteTexturesTest, WithStandInsANewSizeShowsTheOldOneUntilItIsMade) {
  textures->setStandIns(true);
  EXPECT_EQ(textureWidth(textures->get(*circle, 50, 50)), 64) << "nothing to show instead: made at once";
  EXPECT_EQ(textureWidth(textures->get(*circle, 300, 300)), 64) << "shown at the size it has";
  EXPECT_TRUE(eventually([&] {
    // The worker only draws; upload moves its finished surface into a texture on this thread, and
    // get can then switch to it.
    textures->upload(1.0);
    return textureWidth(textures->get(*circle, 300, 300)) == 305;
  }));
  // Back down: the larger one stands in for the smaller until that is made too.
  EXPECT_EQ(textureWidth(textures->get(*circle, 20, 20)), 64) << "the closest complete size";
}

TEST_F(SpriteTexturesTest, PreparedArtArrivesThroughUploadAndStaysUntilTheNextPlan) {
  // The two circle wishes are the same and share one entry, which is why the count below is 2.
  // Sizes 300 and 90 go up to 305 and 96.
  textures->prepare({{halves, 300, 300}, {circle, 90, 90}, {circle, 90, 90}});
  EXPECT_TRUE(textures->preparing());
  ASSERT_TRUE(eventually([&] {
    textures->upload(1.0);
    return !textures->preparing();
  }));
  EXPECT_EQ(textures->textureCount(), 2u);
  // Long enough for unused art to be dropped, as the end of the test shows: the same 400 frames
  // there remove halves once the plan no longer names it.
  for (int frame = 0; frame < 400; ++frame) textures->endFrame();
  EXPECT_EQ(textures->textureCount(), 2u) << "prepared art is kept while unused";
  EXPECT_EQ(textureWidth(textures->get(*halves, 300, 300)), 305);
  EXPECT_EQ(textures->textureCount(), 2u) << "the draw found it made";

  textures->prepare({{circle, 90, 90}});
  for (int frame = 0; frame < 400; ++frame) textures->endFrame();
  EXPECT_EQ(textures->textureCount(), 1u) << "only what the last plan names stays";
}

TEST_F(SpriteTexturesTest, LargeArtGoesUpABandAtATime) {
  textures->prepare({{halves, 2048, 2048}});  // 16 MB: many bands
  // Waiting for the raster first means that the uploads counted below are spent on the picture and
  // not on waiting for the worker.
  ASSERT_TRUE(eventually([&] { return !rasters->finished().empty(); }));
  int uploads = 0;
  while (textures->preparing() && uploads < 1000) {
    // A budget of zero still makes progress on each call, so the loop can end. The limit of 1000
    // keeps a stalled upload from hanging the test.
    textures->upload(0);  // one step each
    ++uploads;
  }
  EXPECT_FALSE(textures->preparing());
  EXPECT_GT(uploads, 4);
  textures->setStandIns(true);
  EXPECT_EQ(textureWidth(textures->get(*halves, 2048, 2048)), 2048);
}

TEST_F(SpriteTexturesTest, ABitmapIsReadOnceAtItsOwnSize) {
  testsupport::ScratchDir dir;
  const std::string file = (dir.path() / "photo.png").string();
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(rgb, nullptr);
  SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 200, 10, 10));
  ASSERT_EQ(IMG_SavePNG(rgb, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(rgb);
  const SpriteRef photo = art("photo", 2, 1, file);
  textures->setStandIns(true);
  SDL_Texture* small = textures->get(*photo, 10, 5);
  EXPECT_EQ(textureWidth(small), 40);
  EXPECT_EQ(textures->get(*photo, 400, 200), small);
  EXPECT_EQ(textures->textureCount(), 1u);
}

TEST_F(SpriteTexturesTest, BrokenArtIsReportedOnceWhereverItWasMade) {
  testsupport::LogCapture log;
  const SpriteRef garbled = art("garbled", 1, 1, fixtureSvg("broken"));
  textures->prepare({{garbled, 64, 64}});
  ASSERT_TRUE(eventually([&] { return !rasters->finished().empty(); }));
  textures->upload(1.0);
  EXPECT_EQ(textures->get(*garbled, 64, 64), nullptr);
  // Asking for another size adds no second error: the failure counts for the art, not for one size
  // of it.
  EXPECT_EQ(textures->get(*garbled, 128, 128), nullptr);
  EXPECT_EQ(log.errorsMentioning({"garbled", "broken.svg"}), 1u);
}

// --- Plans ---------------------------------------------------------------------------------------------

class SceneFilePlan : public ::testing::Test {
 protected:
  SceneFilePlan() {
    assets.addSprite({"wide", fixtureSvg("square"), 2, 1, {0.5f, 0.5f}});
    assets.addSprite({"round", fixtureSvg("circle"), 1, 1, {0.5f, 0.5f}});
  }
  std::vector<SpriteWish> plan(const std::string& text) {
    const std::string path = (scratch.path() / "scene.json").string();
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the file is read. Each call overwrites the last scene.
    std::ofstream(path) << text;
    return spritesOfSceneFile(path, assets, 800);
  }
  static std::vector<std::string> describe(const std::vector<SpriteWish>& wishes) {
    std::vector<std::string> out;
    for (auto& w : wishes)
      out.push_back(w.sprite->name + " " + std::to_string(std::lround(w.width)) + "x" +
                    std::to_string(std::lround(w.height)));
    return out;
  }
  Assets assets;
  testsupport::ScratchDir scratch;
};

TEST_F(SceneFilePlan, NamedArtIsSizedByItsObjectsAndTheSceneCamera) {
  // An orthographicSize of 5 shows 10 units, so 800 pixels give 80 a unit. The child's scales
  // multiply to 0.5 and -1, and the sign is dropped. Strings in the script count only if they name
  // art in assets, so notArt and hello are passed over. The canvas's own scale of 3 has no part:
  // 48 by 81 times 800 / 600 is 64 by 108.
  const auto wishes = plan(R"({"objects": [
    {"name": "cam", "components": [{"type": "Camera", "orthographicSize": 5}]},
    {"name": "bg", "components": [{"type": "SpriteRenderer", "sprite": "wide"}]},
    {"name": "parent", "scale": [2, 2, 1], "children": [
      {"name": "child", "scale": [0.25, -0.5, 1], "components": [{"type": "SpriteRenderer", "sprite": "round"}]}]},
    {"name": "pop", "scale": [0, 0, 1], "components": [{"type": "SpriteRenderer", "sprite": "round"}]},
    {"name": "controller", "components": [{"type": "Script", "frames": ["round", "notArt", ["wide"]],
                                           "title": "hello", "count": 3, "empty": null}]},
    {"name": "ui", "components": [{"type": "Canvas", "referenceResolution": [900, 600]}], "scale": [3, 3, 1],
     "children": [{"name": "button", "components": [{"type": "RectTransform", "size": [48, 81]},
                                                      {"type": "Image", "sprite": "round"}]}]}
  ]})");
  const std::vector<std::string> want = {
      "wide 160x80",                  // 80 pixels a unit in a view 800 high
      "round 40x80",                  // the parent's scale times its own, mirrored or not
      "round 80x80",                  // grows from nothing to its own size
      "round 80x80",  "wide 160x80",  // from a list, nested or not
      "round 64x108",                 // its rectangle at 800 / 600 pixels a canvas unit
  };
  EXPECT_EQ(describe(wishes), want);
}

TEST_F(SceneFilePlan, FilesThatDoNotReadPlanNothing) {
  EXPECT_TRUE(plan("{ not json").empty());
  EXPECT_TRUE(plan(R"({"objects": 3})").empty());
  EXPECT_TRUE(spritesOfSceneFile((scratch.path() / "absent.json").string(), assets, 800).empty());
  // Without a camera, the default view of 5 units each way.
  EXPECT_EQ(describe(plan(R"({"objects": [{"name": "a", "components": [{"sprite": "round"}]}]})")),
            std::vector<std::string>{"round 80x80"});
}

TEST(WorldPlan, WhatAFrameWouldDrawAtTheSizesDrawn) {
  World world{WorldOptions{}};
  world.setScreenSize(300, 200);
  GameObject& cam = world.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.setLocalPosition({0, 0, -10});
  // The default view is 10 units high, so 200 pixels give 20 a unit, and the aspect of 1.5 makes
  // it 15 units wide.
  cam.addComponent<Camera>().setAspect(1.5f);  // 20 pixels a unit
  auto sprite = [&](const char* name, Vec3 at, Vec3 scale) -> SpriteRenderer& {
    GameObject& o = world.createObject(name);
    o.setLocalPosition(at);
    o.setLocalScale(scale);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = art(name, 2, 1, fixtureSvg("square"));
    return r;
  };
  // Only this one can be drawn: 2 by 1 art scaled by 2 and 3 covers 4 by 3 units, so 80 by 60
  // pixels. The next lies 100 units out, where the view ends at 7.5, and the other two are
  // inactive or disabled.
  sprite("shown", {0, 0, 0}, {2, 3, 1});
  sprite("far", {100, 0, 0}, {1, 1, 1});
  sprite("hidden", {0, 0, 0}, {1, 1, 1}).gameObject().setActive(false);
  sprite("off", {0, 0, 0}, {1, 1, 1}).setEnabled(false);
  GameObject& ui = world.createObject("ui");
  // Of the two ratios, 300 / 300 and 200 / 100, the height's decides, so 30 by 10 becomes 60 by 20
  // whatever the shape of the art.
  ui.addComponent<Canvas>().referenceResolution = {300, 100};  // 2 pixels a canvas unit
  GameObject& button = world.createObject("button", &ui);
  button.addComponent<RectTransform>().size = {30, 10};
  button.addComponent<Image>().sprite = art("face", 1, 1, fixtureSvg("circle"));

  const auto wishes = spritesInView(world, 300, 200);
  ASSERT_EQ(wishes.size(), 2u);
  EXPECT_EQ(wishes[0].sprite->name, "shown");
  EXPECT_FLOAT_EQ(wishes[0].width, 80);
  EXPECT_FLOAT_EQ(wishes[0].height, 60);
  EXPECT_EQ(wishes[1].sprite->name, "face");
  EXPECT_FLOAT_EQ(wishes[1].width, 60);
  EXPECT_FLOAT_EQ(wishes[1].height, 20);
}

TEST(WarmUpOrder, LoadedFirstThenNeverLoadedThenLongestAgo) {
  // history runs from the oldest load to the newest. In the second case b is loaded, d never was,
  // and c comes before a because its load is longer ago.
  struct Case {
    std::vector<std::string> loaded, history, want;
  };
  const std::vector<std::string> files = {"a", "b", "c", "d"};
  const Case cases[] = {
      {{"b"}, {"b"}, {"b", "a", "c", "d"}},
      {{"b"}, {"c", "a", "b"}, {"b", "d", "c", "a"}},
      {{"gone"}, {"a", "gone"}, {"b", "c", "d", "a"}},  // a scene without a file is skipped
      {{}, {}, {"a", "b", "c", "d"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Renderer::warmUpOrder(files, c.loaded, c.history), c.want);
}

}  // namespace
