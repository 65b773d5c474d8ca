/*
 * Passes the wanted visibility to SDL_ShowCursor once SDL's video subsystem is initialised.
 */
#include "platform/os/cursor.h"

#include <SDL.h>

namespace platform {

void showSystemCursor(bool visible) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace platform
