/*
 * Sets up an engine and a renderer that draws into plain memory, and reads colours back from
 * there. The surface is the shared ground: SDL's software renderer writes to it, and pixel reads
 * the same bytes without a file between.
 */
#include "support/software_view.h"

#include <cstdint>
#include <cstdlib>

#include "platform/render/render_types.h"
#include "platform/ui/ui_types.h"

namespace testsupport {

::testing::AssertionResult near(Rgb got, Rgb want, int tolerance) {
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r
                                       << ", " << want.g << ", " << want.b << ")";
}

SoftwareView::SoftwareView(int width, int height) {
  platform::registerRenderTypes();
  platform::registerUiTypes();
  // The same size as the surface, so screen points and surface pixels match one to one.
  engine.setScreenSize(width, height);
  surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  sdl = SDL_CreateSoftwareRenderer(surface);
  renderer = std::make_unique<platform::Renderer>(sdl);
}

SoftwareView::~SoftwareView() {
  // Taken down in reverse: the engine's renderer uses the SDL renderer, which draws on the
  // surface.
  renderer.reset();
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

Rgb SoftwareView::pixel(int x, int y) const {
  // `x` and `y` are not checked and must lie within the surface. Rows are stepped in bytes by
  // `pitch`, and only then read as 32-bit pixels.
  const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
  const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
  // ARGB8888 is one packed number with alpha on top, so shifts work on either byte order:
  // 0xFF3366CC gives (51, 102, 204).
  return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
}

}  // namespace testsupport
