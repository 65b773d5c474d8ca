// Draws a world into the current render target: the main camera's view over the whole target (the driver
// sets the letterboxed viewport), world sprites and particles by sortingOrder, then the canvases.
// Make it after the SDL_Renderer and destroy it before; it owns the textures it made.
#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

class World;

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // One frame. The target's viewport (or, without one, its whole output) is the game view.
  void draw(World& world);

  SDL_Renderer* sdl() const { return renderer_; }
  // Whether sprite masks are combined by the graphics card (custom blend modes) rather than on the CPU.
  bool masksOnGpu() const;
  // Combine sprite masks on the CPU even where the card could (to compare both ways).
  void setForceCpuMasks(bool on);

 private:
  struct Caches;
  SDL_Renderer* renderer_;
  std::unique_ptr<Caches> caches_;
};

}  // namespace platform
