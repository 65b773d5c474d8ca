/*
 * Shows the leading items of a frame from one opaque texture for as long as their digests stay the
 * same. plan compares this frame's digests with those of the last frame and with those in the
 * cache, and answers how many items the cache covers. When it asks for a rebuild, the caller draws
 * those items between begin and end, and end(true) turns the planned list into the cached one.
 * draw then copies the texture to the current target.
 */
#include "platform/render/layer_cache.h"

#include <algorithm>

namespace platform {

LayerCache::LayerCache(SDL_Renderer* renderer) : renderer_(renderer) {}

LayerCache::~LayerCache() {
  if (texture_) SDL_DestroyTexture(texture_);
}

LayerCache::Plan LayerCache::plan(const std::vector<uint64_t>& leading, uint64_t beneath) {
  // The size test must come first, since std::equal reads as many digests from `leading` as the
  // cache holds.
  const bool kept = !cached_.empty() && beneath == beneath_ && cached_.size() <= leading.size() &&
                    std::equal(cached_.begin(), cached_.end(), leading.begin());
  // A later pass leaves previous_ alone; compared with its own frame, everything would seem still.
  if (planned_) return {kept ? cached_.size() : 0, false};
  planned_ = true;
  // The leading items that did not change since the last frame.
  size_t still = 0;
  while (still < leading.size() && still < previous_.size() && leading[still] == previous_[still]) ++still;
  previous_ = leading;
  // Kept as it is unless more items have come to rest on top of it.
  if (kept && still <= cached_.size()) return {cached_.size(), false};
  // With 3 items cached and 5 still, the old 3 are dropped and 5 are built. The list stays empty
  // until end(true), so a failed begin leaves nothing cached.
  cached_.clear();
  if (still == 0) return {0, false};
  building_.assign(leading.begin(), leading.begin() + std::ptrdiff_t(still));
  beneath_ = beneath;
  return {still, true};
}

bool LayerCache::begin(int width, int height, SDL_Color fill) {
  if (!renderer_ || width <= 0 || height <= 0) return false;
  if (!texture_ || width_ != width || height_ != height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    width_ = width;
    height_ = height;
    if (!texture_) return false;
    // Copied one to one and opaque: no blending, no filtering.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  }
  // Read before the switch, because a new render target brings its own viewport and clip.
  savedTarget_ = SDL_GetRenderTarget(renderer_);
  SDL_RenderGetViewport(renderer_, &savedViewport_);
  savedClipOn_ = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_RenderGetClipRect(renderer_, &savedClip_);
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
    SDL_SetRenderTarget(renderer_, savedTarget_);
    SDL_RenderSetViewport(renderer_, &savedViewport_);
    return false;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

void LayerCache::end(bool keep) {
  if (renderer_) {
    SDL_SetRenderTarget(renderer_, savedTarget_);
    SDL_RenderSetViewport(renderer_, &savedViewport_);
    SDL_RenderSetClipRect(renderer_, savedClipOn_ ? &savedClip_ : nullptr);
  }
  ++rebuilds_;
  // Without `keep` the list stays as plan left it, empty, so no later plan reuses this picture.
  if (keep) cached_ = building_;
}

void LayerCache::draw(int width, int height) {
  if (!texture_) return;
  const SDL_Rect all{0, 0, width, height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &all);
}

}  // namespace platform
