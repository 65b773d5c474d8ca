// Screenshots: the drawn pixels go to a PNG file, or one error line says why they could not.
#include "platform/render/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "support/log_capture.h"
#include "support/program_runner.h"
#include "support/world_view_fixture.h"

namespace {

using namespace platform;

using testsupport::near;
using testsupport::Rgb;
using testsupport::WorldView;

constexpr Rgb kBlue{0, 0, 255};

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
  std::memcpy(&p, row + (kW / 2) * png->format->BytesPerPixel, png->format->BytesPerPixel);
  SDL_GetRGBA(p, png->format, &r, &g, &b, &a);
  SDL_UnlockSurface(png);
  SDL_FreeSurface(png);
  EXPECT_TRUE(near({r, g, b}, kBlue));
  EXPECT_TRUE(log.errors.empty());

  EXPECT_FALSE(saveScreenshot(sdl, (dir / "no_such_folder" / "shot.png").string()));
  EXPECT_EQ(log.errorsMentioning({"screenshot", "no_such_folder"}), 1u);
}

TEST_F(WorldView, AScreenshotThatCannotBeWrittenWholeIsAFailure) {
  testsupport::LogCapture log;
  draw();
  // Every write to a full disk fails, though opening succeeds.
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_FALSE(saveScreenshot(sdl, "/dev/full"));
    EXPECT_EQ(log.errorsMentioning({"screenshot", "/dev/full"}), 1u);
  }
  // A name cut short at a NUL byte would write another file.
  const testsupport::ScratchDir scratch;
  const std::string cut = (scratch.path() / "shot").string();
  EXPECT_FALSE(saveScreenshot(sdl, cut + std::string(1, '\0') + ".png"));
  EXPECT_FALSE(std::filesystem::exists(cut));
  EXPECT_EQ(log.errorsMentioning({"screenshot", "NUL"}), 1u);
}

}  // namespace
