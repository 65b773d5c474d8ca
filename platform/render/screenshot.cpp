#include "platform/render/screenshot.h"

#include <SDL_image.h>

#include <set>

#include "platform/log/log.h"

namespace platform {

namespace {

// Renderers whose current frame shows a camera picture; drawing is on the main thread only.
std::set<SDL_Renderer*>& renderersShowingCamera() {
  static std::set<SDL_Renderer*> shown;
  return shown;
}

}  // namespace

void markCameraPictureShown(SDL_Renderer* renderer, bool shown) {
  if (shown)
    renderersShowingCamera().insert(renderer);
  else
    renderersShowingCamera().erase(renderer);
}

bool cameraPictureShown(SDL_Renderer* renderer) { return renderersShowingCamera().count(renderer) != 0; }

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path) {
  if (!renderer) {
    logError("screenshot \"" + path + "\": no renderer");
    return false;
  }
  if (cameraPictureShown(renderer)) {
    logWarning("screenshot \"" + path + "\": not saved, the screen shows the camera (its pictures stay in memory)");
    return false;
  }
  int w = 0, h = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  else
    SDL_GetRendererOutputSize(renderer, &w, &h);
  if (w <= 0 || h <= 0) {
    logError("screenshot \"" + path + "\": the renderer shows nothing");
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    logError("screenshot \"" + path + "\": " + SDL_GetError());
    return false;
  }
  // Read the whole output, letterbox bars included, then put the viewport back.
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_RenderSetViewport(renderer, nullptr);
  const SDL_Rect all{0, 0, w, h};
  const bool read = SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
  SDL_RenderSetViewport(renderer, &viewport);
  bool ok = read;
  if (!read)
    logError("screenshot \"" + path + "\": cannot read the pixels: " + SDL_GetError());
  else if (IMG_SavePNG(surface, path.c_str()) != 0) {
    logError("screenshot \"" + path + "\": cannot write the file: " + IMG_GetError());
    ok = false;
  }
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace platform
