// The raster workers: art is rasterised on other threads and taken by whoever asked, or made on the spot;
// failures say why, and art of one colour comes back small.
#include "platform/render/sprite_rasters.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace platform;

std::string fixtureSvg(const std::string& name) {
  return std::string(NAILSALON_TEST_FIXTURES) + "/sprites/" + name + ".svg";
}

// Until `done` holds or a few seconds pass (the workers are other threads).
bool eventually(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(SpriteRastersTest, AWorkerMakesWhatIsAskedAndTheAskerTakesIt) {
  SpriteRasters rasters(2);
  const RasterKey key{fixtureSvg("circle"), 96};
  rasters.request(key, "circle", false);
  rasters.request(key, "circle", true);  // once only, however often asked
  EXPECT_TRUE(rasters.known(key));
  ASSERT_TRUE(eventually([&] { return !rasters.finished().empty(); }));
  EXPECT_EQ(rasters.finished(), std::vector<RasterKey>{key});
  auto done = rasters.takeIfDone(key);
  ASSERT_TRUE(done && done->surface);
  EXPECT_EQ(done->surface->w, 96);
  EXPECT_EQ(done->surface->h, 96);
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

}  // namespace
