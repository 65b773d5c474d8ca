// The bottom of the world's picture kept in a texture of the view's size: the plain sprites beneath the
// first one that moves are drawn into it once and copied from it while nothing among them changes. On a
// software rasteriser the opaque copy costs well under the blended, resampled draws it replaces.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class LayerCache {
 public:
  explicit LayerCache(SDL_Renderer* renderer);
  ~LayerCache();
  LayerCache(const LayerCache&) = delete;
  LayerCache& operator=(const LayerCache&) = delete;

  // What to do this frame, given a digest of each of the leading cacheable items in draw order and one of
  // what lies beneath them all (the view's size, its background colour). The items that look as they did in
  // the last frame are cached; they are kept while they look the same.
  struct Plan {
    size_t cached = 0;     // leading items the cache shows; the caller draws the rest
    bool rebuild = false;  // the cache must be drawn anew (begin/end) before it is shown
  };
  // Planned once a frame: a frame drawn in several clipped passes plans again in each, and those later
  // plans only use the cache as the first one left it.
  Plan plan(const std::vector<uint64_t>& leading, uint64_t beneath);
  void newFrame() { planned_ = false; }

  // Draw the following into the cache, a `width` x `height` view filled with `fill` first. False when there
  // is no offscreen drawing (nothing is cached then; draw everything as usual).
  bool begin(int width, int height, SDL_Color fill);
  // Back to the target drawn on before begin(). `keep`: false when what was drawn must not be kept for
  // later frames (art shown at a stand-in size).
  void end(bool keep);
  // Copy the cache over the whole view.
  void draw(int width, int height);
  // Forget the cache (its content no longer matches the plan it was built for).
  void invalidate() { cached_.clear(); }

  // How many times the cache was drawn anew.
  uint64_t rebuilds() const { return rebuilds_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  std::vector<uint64_t> previous_;  // the leading items of the last frame
  std::vector<uint64_t> cached_;    // the items in the cache; empty: none
  std::vector<uint64_t> building_;  // the items being drawn into it
  uint64_t beneath_ = 0;
  uint64_t rebuilds_ = 0;
  bool planned_ = false;
  SDL_Texture* savedTarget_ = nullptr;
  SDL_Rect savedViewport_{};
  SDL_Rect savedClip_{};
  bool savedClipOn_ = false;
};

}  // namespace platform
