// Scaled copies of art that never changes, kept at the sizes they are drawn at. SDL's software renderer
// resamples a scaled copy pixel by pixel in every frame, and only the part inside the clip, so a redrawn
// part of a still sprite would not quite match the rest of it; here each size is resampled once, whole, and
// then copied one to one (blending, tinting and clipping as before). A size is kept once it is drawn a
// second time, so art whose size never repeats (a growing particle) is not kept at all, nor is small art.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

namespace platform {

// Marks a texture whose pixels will not change again (finished art, a rendered label): only those are
// kept scaled. Each mark is new, so a texture made later at the same address is never taken for it.
void markStillTexture(SDL_Texture* texture);
// The mark; 0 for a texture never marked.
uint64_t stillTextureMark(SDL_Texture* texture);

class ScaledCopies {
 public:
  explicit ScaledCopies(SDL_Renderer* renderer, size_t budgetBytes = kDefaultBudget);
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // Draws `src` of `texture` onto `dst` if a copy of that size is kept or now made; false (nothing drawn)
  // when the caller should draw the scaled copy itself. Uses the texture's tint and blend mode.
  bool draw(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst);
  // The same for a turned copy (SDL_RenderCopyExF's arguments: `degrees` clockwise about `centre`, which
  // is relative to `dst`). Kept per tenth of a degree: at most a twentieth off, under a pixel at 500 px.
  bool drawTurned(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double degrees,
                  const SDL_FPoint& centre, SDL_RendererFlip flip);
  // Copies unused for a while go.
  void endFrame();
  // Drops every copy (the renderer lost its targets).
  void clear();

  size_t bytes() const { return bytes_; }
  size_t copies() const { return copies_.size(); }

  static constexpr size_t kDefaultBudget = size_t(64) << 20;
  // Smaller copies are resampled as they are drawn: cheap, and often of a size never seen again (sparkles).
  static constexpr size_t kLeastBytes = 64 * 64 * 4;
  // Frames a copy, or a size seen once, is remembered unused.
  static constexpr uint64_t kKeepFrames = 240;

 private:
  // mark, src x y w h, dst w h, tenths of a degree, flip
  using Key = std::tuple<uint64_t, int, int, int, int, int, int, int, int>;
  struct Copy {
    SDL_Texture* texture = nullptr;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
  };
  // The copy for `key`, made now if it is asked for a second time; null: draw it directly.
  SDL_Texture* find(const Key& key, size_t bytes, SDL_Texture* texture, const SDL_Rect& src, int w, int h, int tenths,
                    SDL_RendererFlip flip, int copyW, int copyH);
  SDL_Texture* make(SDL_Texture* texture, const SDL_Rect& src, int w, int h, int tenths, SDL_RendererFlip flip,
                    int copyW, int copyH);
  bool drawCopy(SDL_Texture* copy, SDL_Texture* texture, const SDL_Rect& dst);
  void evictTo(size_t budget);

  SDL_Renderer* renderer_;
  size_t budget_;
  size_t bytes_ = 0;
  uint64_t frame_ = 0;
  std::map<Key, Copy> copies_;
  std::map<Key, uint64_t> seen_;  // sizes drawn once, by when
};

}  // namespace platform
