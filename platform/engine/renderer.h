// Draws a world into the current render target: the main camera's view over the whole target (the driver
// sets the letterboxed viewport), world sprites and particles by sortingOrder, then the canvases, then the
// test ads (test_ad_painter.h).
// Make it after the SDL_Renderer and destroy it before; it owns the textures it made.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class PaintDigest;
class SpriteRasters;
class World;

class Renderer {
 public:
  // `rasters`: the workers that rasterise art (shared with whoever prepared art before this existed); own
  // ones when null.
  explicit Renderer(SDL_Renderer* renderer, std::shared_ptr<SpriteRasters> rasters = nullptr);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // One frame. The target's viewport (or, without one, its whole output) is the game view. With `areas`
  // (view pixels), only they are drawn anew, over what the target holds from the frame before.
  void draw(World& world, const std::vector<SDL_Rect>& areas = {});

  // Play in a window, where no frame should wait long: art needed at a new size is shown at the size it has
  // until the new one is rasterised, and after each scene change the art the scene files name is rasterised
  // ahead of need (see warmUpOrder), a slice of each frame going to turning it into textures. Off (the
  // default), every frame is drawn exactly, whatever it takes (screenshots, tests).
  void setWarmUp(bool on);
  // The scene files to warm up, in order: the loaded scenes (their art not shown yet), the scenes never
  // loaded, then the others, the one loaded longest ago first. `history`: scenes by when last loaded, most
  // recent last.
  static std::vector<std::string> warmUpOrder(const std::vector<std::string>& sceneFiles,
                                              const std::vector<std::string>& loaded,
                                              const std::vector<std::string>& history);
  // Time per frame spent turning finished rasters into textures.
  static constexpr double kUploadSeconds = 0.004;

  // A digest of what draw() would show of the world in a view of `width` x `height` pixels: a window that
  // gets the digest of its last drawn frame again may leave that frame on screen.
  uint64_t digest(const World& world, int width, int height) const;
  // The same, with each thing drawn as an item (dirty_areas.h tells where two frames' items differ). Lays
  // out labels to know their pixels, making the textures of new ones.
  PaintDigest digestItems(const World& world, int width, int height);
  // Something on screen changed that the world's state does not show (a camera frame, say): the next
  // frame is drawn whatever the digest says.
  void markDirty() { dirty_ = true; }
  // The graphics driver dropped what render targets held (SDL_RENDER_TARGETS_RESET): what is cached in one
  // is drawn anew.
  void targetsLost();
  // Whether the next frame must be drawn though the digest is the same: marked dirty, or art was last
  // shown at a stand-in size while its own is made.
  bool needsRedraw() const;
  // The renderer's own work in a frame that is not drawn: planning and uploading the warm-up.
  void idle(const World& world);
  // Whether warm-up work is left (a window keeps its frames coming until it is done).
  bool warmingUp() const;

  SDL_Renderer* sdl() const { return renderer_; }
  // Keep still art scaled at the sizes it is drawn at (scaled_copies.h): for software renderers, where
  // each scaled copy is otherwise resampled anew.
  void setKeepScaledCopies(bool on) { keepScaled_ = on; }

  // Whether sprite masks are combined by the graphics card (custom blend modes) rather than on the CPU.
  bool masksOnGpu() const;
  // Combine sprite masks on the CPU even where the card could (to compare both ways).
  void setForceCpuMasks(bool on);
  // How many times the world's still bottom layers were drawn anew into their cache.
  uint64_t layerCacheRebuilds() const;

 private:
  struct Caches;
  // Notes scene changes; plans the warm-up in the frame after one (the change's own frame is busy).
  void warmUp(const World& world, int viewH);

  SDL_Renderer* renderer_;
  std::unique_ptr<Caches> caches_;
  bool warmUp_ = false;
  bool dirty_ = false;
  bool keepScaled_ = false;
  int lastHeight_ = 0;
  uint64_t frames_ = 0;
  uint64_t planAt_ = 0;  // the frame to plan the warm-up in; 0: none due
  std::vector<std::string> seenScenes_;
  std::vector<std::string> history_;
};

}  // namespace platform
