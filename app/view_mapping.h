// From window coordinates to game-view pixels: the letterboxed rectangle of the drawable, origin lower-left.
#pragma once

#include <SDL.h>

#include "platform/core/math.h"

namespace platform {
class World;
}

namespace app {

// The aspect the game view keeps: the main camera's forced one, or 0 (the drawable's own) without one.
float gameAspect(const platform::World& world);

class ViewMapping {
 public:
  // Window size in points, drawable size in pixels (larger on high-DPI screens), the camera's aspect.
  ViewMapping(int windowW, int windowH, int drawableW, int drawableH, float aspect);

  // The game view inside the drawable, in drawable pixels (y down, as SDL has it).
  const SDL_Rect& view() const { return view_; }
  // A mouse point in window coordinates to game-view pixels, y up.
  platform::Vec2 fromWindow(float x, float y) const;
  // A touch point (0..1 across the window) to game-view pixels, y up.
  platform::Vec2 fromNormalized(float nx, float ny) const;

 private:
  platform::Vec2 fromDrawable(float px, float py) const;

  float scaleX_ = 1, scaleY_ = 1;
  int drawableW_, drawableH_;
  SDL_Rect view_;
};

}  // namespace app
