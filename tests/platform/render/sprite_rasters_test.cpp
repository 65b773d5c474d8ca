// The raster workers: art is rasterised on other threads and taken by whoever asked, or made on the spot;
// failures say why, and art of one colour comes back small.
#include "platform/render/sprite_rasters.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/program_runner.h"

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

// Art whose root gives no usable size is refused before the SVG reader sees it (which leaks on such files,
// or would make a raster of millions of rows); art with a usable size on every attribute it has is drawn.
TEST(SpriteRastersTest, ArtWithoutAUsableSizeIsRefusedBeforeRasterising) {
  const testsupport::ScratchDir dir;
  const std::string shape = R"(><rect width="10" height="10" fill="#f00"/></svg>)";
  const std::vector<std::pair<std::string, bool>> roots = {
      {R"(width="-5" height="10")", false},
      {R"(width="10" height="-5" viewBox="0 0 10 10")", false},  // the reader takes the height as given
      {R"(viewBox="0 0 0 0")", false},
      {R"(width="10" height="10" viewBox="0 0 0 0")", false},
      {R"(width="0" height="0")", false},
      {R"(width="NaN" height="10")", false},
      {R"(width="1e9" height="1e9")", false},
      {R"(width="1" height="100000")", false},  // 48 pixels wide would be 4.8 million rows
      {"", false},
      {R"(width="10" height="10")", true},
      {R"(width="10px" height="20px")", true},
      {R"(viewBox="0 0 10 10")", true},
  };
  int n = 0;
  for (const auto& [root, drawn] : roots) {
    SCOPED_TRACE(root);
    const std::string file = (dir.path() / ("art" + std::to_string(++n) + ".svg")).string();
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" )" << root << shape;
    const SpriteRasters::Result r = SpriteRasters::rasterise(file, 48, "art");
    EXPECT_EQ(r.surface != nullptr, drawn) << r.error;
    if (r.surface) SDL_FreeSurface(r.surface);
    if (!drawn) {
      EXPECT_EQ(r.error.rfind("sprite \"art\": \"" + file + "\"", 0), 0u) << r.error;
      EXPECT_NE(r.error.find("it is drawn empty"), std::string::npos) << r.error;
    }
  }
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
