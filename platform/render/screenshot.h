// Saving what a renderer shows as a PNG file.
#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// The whole output of the renderer's current target, written with IMG_SavePNG. False (logged) on failure.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path);

}  // namespace platform
