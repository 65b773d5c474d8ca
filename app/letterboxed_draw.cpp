#include "app/letterboxed_draw.h"

#include "platform/engine/renderer.h"

namespace app {

void drawLetterboxed(SDL_Renderer* target, platform::Renderer& renderer, platform::World& world, const SDL_Rect& view) {
  // The bars: the renderer itself only paints inside the viewport.
  SDL_RenderSetViewport(target, nullptr);
  SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
  SDL_RenderClear(target);
  SDL_RenderSetViewport(target, &view);
  renderer.draw(world);
}

}  // namespace app
