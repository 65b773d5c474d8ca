/*
 * Loads an image file, converts it to one known pixel layout and picks a single colour out of it;
 * the check beside it compares such a colour with a wanted one and explains a mismatch. A failed
 * read travels as an empty optional and ends as a failed assertion.
 */
#include "support/png_pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

namespace testsupport {

std::optional<Rgb> pixelAt(const std::filesystem::path& png, int x, int y, int* width, int* height) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return std::nullopt;
  // RGBA32 means the bytes R, G, B, A in memory on either byte order, so the indexing below fits
  // whatever format the file had.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  // Set before the range check, so a caller gets the size even when the point lies outside.
  if (width) *width = rgba->w;
  if (height) *height = rgba->h;
  std::optional<Rgb> out;
  if (x >= 0 && y >= 0 && x < rgba->w && y < rgba->h) {
    // Rows are `pitch` bytes apart, which can be more than 4 * width.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    const Uint8* p = row + x * 4;
    out = Rgb{p[0], p[1], p[2]};
  }
  SDL_FreeSurface(rgba);
  return out;
}

::testing::AssertionResult near(std::optional<Rgb> got, Rgb want, int tolerance) {
  if (!got) return ::testing::AssertionFailure() << "pixel not readable";
  // Each channel is checked by itself: with tolerance 12, a wanted 200 accepts 188 to 212.
  if (std::abs(got->r - want.r) <= tolerance && std::abs(got->g - want.g) <= tolerance &&
      std::abs(got->b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel is (" << got->r << ", " << got->g << ", " << got->b << "), expected ("
                                       << want.r << ", " << want.g << ", " << want.b << ")";
}

}  // namespace testsupport
