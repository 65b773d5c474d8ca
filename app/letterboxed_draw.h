// One drawing of the world into the game view of a render target, with black bars around it.
#pragma once

#include <SDL.h>

namespace platform {
class Renderer;
class World;
}  // namespace platform

namespace app {

// `view` is the game view in the target's pixels; the viewport is left on it for screenshots and input.
void drawLetterboxed(SDL_Renderer* target, platform::Renderer& renderer, platform::World& world, const SDL_Rect& view);

}  // namespace app
