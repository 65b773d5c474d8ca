/*
 * Draws sprites and their masks into two offscreen textures and merges them onto the target that
 * was current at the start. The calls go beginLayer, sprites, beginCoverage, masks, finish;
 * beginLayer saves the target, viewport and clip that finish restores. finish either multiplies
 * the layer by the coverage with custom blend modes or reads both back and does the same sum per
 * pixel. Clearing, merging and copying are limited to bounds_, which beginLayer sets.
 */
#include "platform/render/mask_compositor.h"

#include <algorithm>
#include <string>

#include "platform/log/log.h"

namespace platform {
namespace {

SDL_Texture* makeTarget(SDL_Renderer* r, int w, int h) {
  return SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
}

void destroy(SDL_Texture*& t) {
  if (t) SDL_DestroyTexture(t);
  t = nullptr;
}

// Straight-alpha pixel from a premultiplied layer pixel whose alpha is scaled by `coverage` (0..255).
uint32_t masked(uint32_t layer, uint32_t coverage) {
  const uint32_t a = layer >> 24;
  if (a == 0 || coverage == 0) return 0;
  // Adding 127 rounds to the nearest value: alpha 128 at coverage 128 gives 64.
  const uint32_t outA = (a * coverage + 127) / 255;
  if (outA == 0) return 0;
  // Divides by the layer's own alpha, not outA, since coverage thins the pixel without changing
  // its colour. Colour 64 at alpha 128 becomes 128; the cap catches a colour that rounding left
  // above its alpha.
  auto straight = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return outA << 24 | straight((layer >> 16) & 255) << 16 | straight((layer >> 8) & 255) << 8 | straight(layer & 255);
}

}  // namespace

MaskCompositor::MaskCompositor(SDL_Renderer* renderer) : renderer_(renderer) {
  // The source colour already carries its alpha, so it is added whole and only the destination is
  // scaled down.
  premultiplied_ =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // The source adds nothing; its alpha only scales the colour and alpha already in the
  // destination. keepOutside_ does the same with one minus that alpha.
  keepInside_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                           SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  keepOutside_ =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (!renderer_) return;
  // The software renderer refuses custom blend modes; then the CPU combines the layers.
  if (SDL_Texture* probe = makeTarget(renderer_, 4, 4)) {
    // One refused mode is enough to send finish down the CPU path.
    gpu_ = SDL_SetTextureBlendMode(probe, premultiplied_) == 0 && SDL_SetTextureBlendMode(probe, keepInside_) == 0 &&
           SDL_SetTextureBlendMode(probe, keepOutside_) == 0;
    SDL_DestroyTexture(probe);
  }
  // Drops the error a refused mode leaves behind, so that a later SDL_GetError does not report it.
  SDL_ClearError();
}

MaskCompositor::~MaskCompositor() {
  destroy(layer_);
  destroy(coverage_);
  destroy(upload_);
}

bool MaskCompositor::ensureTargets(int w, int h) {
  if (layer_ && coverage_ && width_ == w && height_ == h) return true;
  destroy(layer_);
  destroy(coverage_);
  // upload_ has the view's size too, so it goes with the others; finishCpu makes it again when
  // needed.
  destroy(upload_);
  width_ = w;
  height_ = h;
  if (w <= 0 || h <= 0) return false;
  layer_ = makeTarget(renderer_, w, h);
  coverage_ = makeTarget(renderer_, w, h);
  if (!layer_ || !coverage_) {
    // Half a pair is of no use; with both gone, the next call tries again.
    destroy(layer_);
    destroy(coverage_);
    return false;
  }
  return true;
}

void MaskCompositor::clearBounds() {
  // Blending must be off here: a blended fill with alpha 0 would leave the old pixels standing.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer_, &bounds_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void MaskCompositor::restoreTarget() {
  SDL_SetRenderTarget(renderer_, savedTarget_);
  SDL_RenderSetViewport(renderer_, &savedViewport_);
  SDL_RenderSetClipRect(renderer_, savedClipOn_ ? &savedClip_ : nullptr);
}

bool MaskCompositor::beginLayer(int viewW, int viewH, const SDL_Rect& bounds) {
  if (!renderer_) return false;
  // Saved before anything can fail, because the failure path restores from these as well.
  savedTarget_ = SDL_GetRenderTarget(renderer_);
  SDL_RenderGetViewport(renderer_, &savedViewport_);
  savedClipOn_ = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_RenderGetClipRect(renderer_, &savedClip_);
  bounds_ = bounds;
  if (!ensureTargets(viewW, viewH) || SDL_SetRenderTarget(renderer_, layer_) != 0) {
    if (!reported_)
      logError(std::string("sprite masks: no offscreen drawing (") + SDL_GetError() +
               "); masked sprites are not drawn");
    reported_ = true;
    restoreTarget();
    return false;
  }
  clearBounds();
  return true;
}

// Needs a beginLayer that returned true: it uses the textures and bounds_ set there and leaves the
// saved state untouched.
void MaskCompositor::beginCoverage() {
  SDL_SetRenderTarget(renderer_, coverage_);
  clearBounds();
}

void MaskCompositor::finish(bool keepInside) {
  if (usesGpu())
    finishGpu(keepInside);
  else
    finishCpu(keepInside);
}

void MaskCompositor::finishGpu(bool keepInside) {
  SDL_SetRenderTarget(renderer_, layer_);
  SDL_SetTextureBlendMode(coverage_, keepInside ? keepInside_ : keepOutside_);
  SDL_SetTextureColorMod(coverage_, 255, 255, 255);
  SDL_SetTextureAlphaMod(coverage_, 255);
  // Source and destination are the same rectangle, so each coverage pixel meets the layer pixel at
  // its own place.
  SDL_RenderCopy(renderer_, coverage_, &bounds_, &bounds_);
  restoreTarget();
  // The layer holds premultiplied colour: sprites were blended onto transparent black.
  SDL_SetTextureBlendMode(layer_, premultiplied_);
  SDL_RenderCopy(renderer_, layer_, &bounds_, &bounds_);
}

// Must start with coverage_ still the render target, as the first read takes whatever is current;
// only then is layer_ made the target and read.
void MaskCompositor::finishCpu(bool keepInside) {
  const int w = bounds_.w, h = bounds_.h;
  const size_t count = size_t(std::max(0, w)) * size_t(std::max(0, h));
  layerPixels_.resize(count);
  coveragePixels_.resize(count);
  bool ok = count > 0 &&
            SDL_RenderReadPixels(renderer_, &bounds_, SDL_PIXELFORMAT_ARGB8888, coveragePixels_.data(), w * 4) == 0;
  ok = ok && SDL_SetRenderTarget(renderer_, layer_) == 0 &&
       SDL_RenderReadPixels(renderer_, &bounds_, SDL_PIXELFORMAT_ARGB8888, layerPixels_.data(), w * 4) == 0;
  // Done before the check, so the view is the target again whether or not the reads worked.
  restoreTarget();
  if (!ok) {
    if (count > 0 && !reported_) logError(std::string("sprite masks: cannot read the layers back: ") + SDL_GetError());
    reported_ = reported_ || count > 0;
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    const uint32_t cover = coveragePixels_[i] >> 24;
    // Full coverage of 255 keeps the pixel whole when keeping the inside and gives 255 - 255 = 0,
    // an empty pixel, when keeping the outside.
    layerPixels_[i] = masked(layerPixels_[i], keepInside ? cover : 255 - cover);
  }
  if (!upload_) {
    upload_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    // Ordinary blending fits here because masked returns straight alpha, unlike the premultiplied
    // layer of the GPU path.
    if (upload_) SDL_SetTextureBlendMode(upload_, SDL_BLENDMODE_BLEND);
  }
  if (!upload_) return;
  // The pixels are packed into the top left corner of upload_, w * 4 bytes a row, and copied from
  // there to bounds_.
  const SDL_Rect part{0, 0, w, h};
  SDL_UpdateTexture(upload_, &part, layerPixels_.data(), w * 4);
  SDL_RenderCopy(renderer_, upload_, &part, &bounds_);
}

}  // namespace platform
