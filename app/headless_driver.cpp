/*
 * Advances the engine without a window: each frame refreshes the screen size, runs the world for
 * the given time or the fixed step, and counts towards the limit. Drawing waits until a screenshot
 * asks for it.
 */
#include "app/headless_driver.h"

#include "app/letterboxed_draw.h"
#include "app/view_mapping.h"
#include "platform/engine/engine.h"
#include "platform/engine/renderer.h"
#include "platform/log/log.h"
#include "platform/render/screenshot.h"

namespace app {

HeadlessDriver::HeadlessDriver(platform::Engine& engine, int fps, std::optional<int> frameLimit)
    : engine_(engine), step_(1.0 / (fps > 0 ? fps : 60)), limit_(frameLimit) {
  // A software target of the window's size, so screenshots look as the window would.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  // Each stage needs the one before; if any fails, drawer_ stays empty and frames still run.
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_)
    drawer_ = std::make_unique<platform::Renderer>(renderer_);
  else
    platform::logError(std::string("headless: no software renderer, screenshots are off: ") + SDL_GetError());
  updateScreenSize();
}

HeadlessDriver::~HeadlessDriver() {
  // Torn down in reverse order of creation, since the drawer uses the renderer and the renderer
  // draws into the surface.
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Rect HeadlessDriver::updateScreenSize() {
  // Recomputed on each call because the aspect is read from the world, which may have changed.
  const ViewMapping mapping(kWidth, kHeight, kWidth, kHeight, gameAspect(engine_.world()));
  engine_.setScreenSize(mapping.view().w, mapping.view().h);
  return mapping.view();
}

void HeadlessDriver::frame(std::optional<double> dt) {
  if (finished()) return;
  // Done before the frame runs, so the world's code sees the current size.
  updateScreenSize();
  engine_.runFrame(dt ? *dt : step_);
  ++frames_;
}

bool HeadlessDriver::screenshot(const std::string& path) {
  if (!drawer_) return false;
  drawLetterboxed(renderer_, *drawer_, engine_.world(), updateScreenSize());
  return platform::saveScreenshot(renderer_, path);
}

}  // namespace app
