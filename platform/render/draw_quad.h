// Drawing a texture over a local rectangle seen through a ScreenFrame, with SDL's rotated copy.
#pragma once

#include <SDL.h>

#include "platform/core/math.h"
#include "platform/render/screen_frame.h"

namespace platform {

class ScaledCopies;

// The render target being drawn: its size in pixels (SDL's y runs down, the frames' y runs up).
struct DrawTarget {
  SDL_Renderer* renderer = nullptr;
  int width = 0;
  int height = 0;
  // The part of the target being redrawn (the renderer's clip); empty: all of it. Copies wholly outside
  // it are skipped, as a software renderer would still turn and scale them first.
  SDL_Rect clip{0, 0, 0, 0};
  // Where still art scaled to a new size is kept at that size (software renderers); none: SDL resamples
  // each copy.
  ScaledCopies* scaled = nullptr;
};

// Whether `bounds` (target pixels) reaches into what is being redrawn.
bool reachesClip(const DrawTarget& target, const SDL_Rect& bounds);

// A colour channel 0..1 as a byte (NaN reads as 0).
Uint8 colorByte(float v);
// Tint for the next copies of `texture`: colour and alpha modulation.
void setTint(SDL_Texture* texture, Color color);

// Copy `src` of `texture` (all of it when null) onto `local` (local units, the frame's origin at 0,0).
// `mirrorX` mirrors the local space around its origin first (a sprite's flipX).
void drawQuad(const DrawTarget& target, SDL_Texture* texture, const SDL_Rect* src, const Rect& local,
              const ScreenFrame& frame, bool mirrorX = false);

// Pixels of the view covered by the quad (SDL coordinates, y down), clipped to the target; may be empty.
SDL_Rect quadPixelBounds(const DrawTarget& target, const Rect& local, const ScreenFrame& frame, bool mirrorX = false);

// Drawn size in pixels of a local rectangle (along the frame's axes).
inline float drawnWidth(const Rect& local, const ScreenFrame& f) {
  return std::fabs(local.w) * std::hypot(f.axisX.x, f.axisX.y);
}
inline float drawnHeight(const Rect& local, const ScreenFrame& f) {
  return std::fabs(local.h) * std::hypot(f.axisY.x, f.axisY.y);
}

}  // namespace platform
