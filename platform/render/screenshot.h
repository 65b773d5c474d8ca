// Saving what a renderer shows as a PNG file.
#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// The whole output of the renderer's current target, written with IMG_SavePNG. False (logged) on failure,
// and refused while the renderer's last frame showed a camera picture: those never leave memory.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path);

// Whether the frame being drawn on `renderer` shows a camera picture (the renderer clears it at the start of
// every frame; the camera upload sets it).
void markCameraPictureShown(SDL_Renderer* renderer, bool shown);
bool cameraPictureShown(SDL_Renderer* renderer);

}  // namespace platform
