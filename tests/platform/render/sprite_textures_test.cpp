// Sprite textures: raster size steps, stand-ins while a new size is made, prepared art kept until used and
// uploaded a band at a time, bitmaps and broken art.
#include "platform/render/sprite_textures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/content/assets.h"
#include "platform/render/sprite_rasters.h"
#include "support/log_capture.h"
#include "support/program_runner.h"

namespace {

using namespace platform;

std::string fixtureSvg(const std::string& name) {
  return std::string(NAILSALON_TEST_FIXTURES) + "/sprites/" + name + ".svg";
}

// The name also picks the fixture file unless a path is given, so a sprite can be reported under
// one name and read from another file. The pivot is the middle.
SpriteRef art(const std::string& name, float w, float h, const std::string& file = "") {
  return std::make_shared<const SpriteAsset>(
      SpriteAsset{name, file.empty() ? fixtureSvg(name) : file, w, h, {0.5f, 0.5f}});
}

// Until `done` holds or a few seconds pass (the workers are other threads).
bool eventually(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The condition runs before the clock is looked at, so it is tried at least once. Callers put
  // work in it, such as upload(), and each poll moves that work on, so it must bear being run many
  // times.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// No texture counts as width 0, so a failed get() shows as a wrong width instead of a crash.
int textureWidth(SDL_Texture* t) {
  int w = 0;
  if (t) SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
  return w;
}

// --- Size steps --------------------------------------------------------------------------------------

TEST(SpriteSizeSteps, SmallArtDoublesAndHalvesLargeArtGoesInQuarterOctaves) {
  // Sizes up to 256 step through powers of two and one and a half times those: 9 gives 12, 130
  // gives 192. Above that each step is larger by the fourth root of two, rounded up: 256 x 1.1892
  // = 304.4 gives 305, and nine such steps reach 1217.7, so 1218. NaN, negative and zero sizes
  // fall to the least step, and huge ones stop at 4096.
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
    // Tiny sizes get 8 however little they need, so the bound starts above that. The factor 1.19
    // is just over the fourth root of two, and the 1 allows for rounding up: 257 may take at most
    // 306.8 and takes 305.
    if (p > 8) {
      ASSERT_LE(float(step), p * (p > 256 ? 1.19f : 1.5f) + 1) << p;
    }
    last = step;
  }
}

TEST(SpriteSizeSteps, RasterWidthKeepsTheArtsShapeUnderTheCap) {
  const SpriteAsset tall{"tall", "tall.svg", 1, 2, {0.5f, 0.5f}};
  const SpriteAsset wide{"wide", "wide.SVG", 4, 1, {0.5f, 0.5f}};
  const SpriteAsset bitmap{"photo", "photo.png", 1, 1, {0.5f, 0.5f}};
  // The 1 x 2 art needs 50 x 100 and gets 64 x 128. Under a cap of 2400 its height meets the limit
  // first, so the width stops at 1200. The ending .SVG in capitals counts as SVG too.
  EXPECT_EQ(SpriteTextures::rasterWidth(tall, 50, 100, 4096), 64) << "the height sets the width";
  EXPECT_EQ(SpriteTextures::rasterWidth(tall, 5000, 10000, 2400), 1200) << "its height fits the cap";
  EXPECT_EQ(SpriteTextures::rasterWidth(wide, 5000, 1250, 2400), 2400);
  EXPECT_EQ(SpriteTextures::rasterWidth(bitmap, 300, 300, 4096), 0) << "bitmaps come in one size";
  // The cap here is twice the longer side, but 300 x 200 gets 2048 rather than 600, and 3840 x
  // 2160 stops at kMaxSide rather than 7680.
  EXPECT_EQ(SpriteTextures::sideCap(1200, 800), 2400);
  EXPECT_EQ(SpriteTextures::sideCap(300, 200), 2048);
  EXPECT_EQ(SpriteTextures::sideCap(3840, 2160), SpriteTextures::kMaxSide);
}

// --- Textures ------------------------------------------------------------------------------------------

class SpriteTexturesTest : public ::testing::Test {
 protected:
  SpriteTexturesTest() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    textures = std::make_unique<SpriteTextures>(sdl_, rasters);
  }
  ~SpriteTexturesTest() override {
    // SDL_DestroyRenderer frees the textures made with it, so the ones held here must go first.
    // The surface goes last because the software renderer draws into it.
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
    textures->upload(1.0);
    return textureWidth(textures->get(*circle, 300, 300)) == 305;
  }));
  // Back down: the larger one stands in for the smaller until that is made too.
  EXPECT_EQ(textureWidth(textures->get(*circle, 20, 20)), 64) << "the closest complete size";
}

TEST_F(SpriteTexturesTest, PreparedArtArrivesThroughUploadAndStaysUntilTheNextPlan) {
  // The circle is named twice at one size but made once, hence two textures below.
  textures->prepare({{halves, 300, 300}, {circle, 90, 90}, {circle, 90, 90}});
  EXPECT_TRUE(textures->preparing());
  ASSERT_TRUE(eventually([&] {
    textures->upload(1.0);
    return !textures->preparing();
  }));
  EXPECT_EQ(textures->textureCount(), 2u);
  // Longer than unused art is kept: after the second plan, which leaves out the halves, the same
  // 400 frames remove them.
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
  // Waiting for the finished raster first means the uploads counted below have bands to move and
  // are not idle calls. The limit of 1000 turns a stall into a failure instead of a hang.
  ASSERT_TRUE(eventually([&] { return !rasters->finished().empty(); }));
  int uploads = 0;
  while (textures->preparing() && uploads < 1000) {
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
  // Both sizes must give the very same texture, 40 wide as in the file: a bitmap has no raster
  // steps, so a second size neither reads it again nor adds a texture.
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
  // The worker's failure was logged by the upload above. Asking again, even at a size never
  // prepared, gives null without a second error line.
  EXPECT_EQ(textures->get(*garbled, 64, 64), nullptr);
  EXPECT_EQ(textures->get(*garbled, 128, 128), nullptr);
  EXPECT_EQ(log.errorsMentioning({"garbled", "broken.svg"}), 1u);
}

}  // namespace
