// The largest rectangle of a given aspect centred in a window: the game view, with bars around it.
#pragma once

#include <SDL.h>

namespace platform {

// `aspect` is width over height; the whole window when it or the window is empty.
SDL_Rect letterbox(int windowW, int windowH, float aspect);

}  // namespace platform
