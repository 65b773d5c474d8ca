/*
 * Keeps resampled, and if need be turned, copies of marked textures, so that repeated draws become
 * plain copies. draw and drawTurned reduce a request to a key and pass it to find, which answers
 * null until the key comes up again in a later frame and then has make render the copy. drawCopy
 * gives that copy the texture's current tint and blend mode. endFrame must run once a frame: it
 * moves frame_ on, without which no key would ever count as repeated, and it drops stale copies.
 */
#include "platform/render/scaled_copies.h"

#include <atomic>
#include <cmath>
#include <numbers>

namespace platform {

// The counter starts at 1 because 0 stands for a texture without a mark. The user data pointer
// holds this number, not an address.
void markStillTexture(SDL_Texture* texture) {
  static std::atomic<uintptr_t> next{1};
  if (texture) SDL_SetTextureUserData(texture, reinterpret_cast<void*>(next.fetch_add(1)));
}

uint64_t stillTextureMark(SDL_Texture* texture) {
  return texture ? uint64_t(reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture))) : 0;
}

namespace {

// How a texture is tinted and blended when copied.
struct Look {
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;

  static Look of(SDL_Texture* texture) {
    Look look;
    SDL_GetTextureBlendMode(texture, &look.blend);
    SDL_GetTextureColorMod(texture, &look.r, &look.g, &look.b);
    SDL_GetTextureAlphaMod(texture, &look.a);
    return look;
  }
  void applyTo(SDL_Texture* texture) const {
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
  }
};

}  // namespace

ScaledCopies::ScaledCopies(SDL_Renderer* renderer, size_t budgetBytes) : renderer_(renderer), budget_(budgetBytes) {}

ScaledCopies::~ScaledCopies() { clear(); }

void ScaledCopies::clear() {
  for (auto& [key, copy] : copies_)
    if (copy.texture) SDL_DestroyTexture(copy.texture);
  copies_.clear();
  // After this each size has to come up in two frames again before it is kept.
  seen_.clear();
  bytes_ = 0;
}

SDL_Texture* ScaledCopies::make(SDL_Texture* texture, const SDL_Rect& src, int w, int h, int tenths,
                                SDL_RendererFlip flip, int copyW, int copyH) {
  SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, copyW, copyH);
  if (!copy) return nullptr;
  // Target, viewport and clip are saved because this runs in the middle of the caller's drawing.
  SDL_Texture* savedTarget = SDL_GetRenderTarget(renderer_);
  SDL_Rect savedViewport, savedClip;
  SDL_RenderGetViewport(renderer_, &savedViewport);
  const bool clipOn = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_RenderGetClipRect(renderer_, &savedClip);
  const Look look = Look::of(texture);
  bool ok = SDL_SetRenderTarget(renderer_, copy) == 0;
  if (ok) {
    // The art's own pixels, resampled: tint and blending are applied when the copy is drawn.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // With blending off the source alpha is written as it is, not mixed into the cleared target.
    Look{SDL_BLENDMODE_NONE}.applyTo(texture);
    if (tenths == 0 && flip == SDL_FLIP_NONE) {
      const SDL_Rect all{0, 0, w, h};
      ok = SDL_RenderCopy(renderer_, texture, &src, &all) == 0;
    } else {
      // Turned about the middle of the copy, which is as large as the turned rectangle.
      const SDL_FRect middle{float(copyW - w) / 2, float(copyH - h) / 2, float(w), float(h)};
      ok = SDL_RenderCopyExF(renderer_, texture, &src, &middle, tenths / 10.0, nullptr, flip) == 0;
    }
    // Put back even when the copy failed: drawCopy reads the look from the texture, and a caller
    // told false draws with it.
    look.applyTo(texture);
  }
  // The target comes first, since changing it also changes the viewport and clip.
  SDL_SetRenderTarget(renderer_, savedTarget);
  SDL_RenderSetViewport(renderer_, &savedViewport);
  SDL_RenderSetClipRect(renderer_, clipOn ? &savedClip : nullptr);
  if (!ok) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
  return copy;
}

SDL_Texture* ScaledCopies::find(const Key& key, size_t bytes, SDL_Texture* texture, const SDL_Rect& src, int w, int h,
                                int tenths, SDL_RendererFlip flip, int copyW, int copyH) {
  auto it = copies_.find(key);
  if (it == copies_.end()) {
    // Kept from the second time on (a second pass of the same frame does not count).
    auto [seen, fresh] = seen_.try_emplace(key, frame_);
    // A key first asked for in frame 10 is noted; asked for again in frame 10 it still gives null;
    // in frame 13 its copy is made.
    if (fresh || seen->second == frame_) {
      seen->second = frame_;
      return nullptr;
    }
    // The key is forgotten before the attempt, so a failed make is not repeated in every frame.
    seen_.erase(seen);
    SDL_Texture* made = make(texture, src, w, h, tenths, flip, copyW, copyH);
    if (!made) return nullptr;
    // Room is made before the new copy goes in, so it cannot be evicted itself. The subtraction
    // cannot wrap, as both callers refuse anything above a quarter of the budget.
    evictTo(budget_ - bytes);
    it = copies_.emplace(key, Copy{made, bytes, frame_}).first;
    bytes_ += bytes;
  }
  it->second.lastUsed = frame_;
  return it->second.texture;
}

bool ScaledCopies::drawCopy(SDL_Texture* copy, SDL_Texture* texture, const SDL_Rect& dst) {
  // The look is read at every draw and is no part of the key, so one copy serves a sprite that
  // fades or changes colour.
  Look::of(texture).applyTo(copy);
  return SDL_RenderCopy(renderer_, copy, nullptr, &dst) == 0;
}

bool ScaledCopies::draw(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst) {
  const uint64_t mark = stillTextureMark(texture);
  if (!renderer_ || mark == 0 || dst.w <= 0 || dst.h <= 0) return false;
  const size_t bytes = size_t(dst.w) * size_t(dst.h) * 4;
  // With the default budget a 60 by 60 copy (14400 bytes) is too small, and 2048 by 2048 (16 MiB)
  // is the largest square allowed.
  if (bytes < kLeastBytes || bytes > budget_ / 4) return false;
  const Key key{mark, src.x, src.y, src.w, src.h, dst.w, dst.h, 0, 0};
  SDL_Texture* copy = find(key, bytes, texture, src, dst.w, dst.h, 0, SDL_FLIP_NONE, dst.w, dst.h);
  return copy && drawCopy(copy, texture, dst);
}

bool ScaledCopies::drawTurned(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double degrees,
                              const SDL_FPoint& centre, SDL_RendererFlip flip) {
  const uint64_t mark = stillTextureMark(texture);
  if (!renderer_ || mark == 0 || !std::isfinite(degrees)) return false;
  const int w = int(std::lround(dst.w)), h = int(std::lround(dst.h));
  if (w <= 0 || h <= 0) return false;
  // Brought into 0 to 3599: -90 degrees gives -900, then 2700; 359.97 gives 3600, then 0.
  int tenths = int(std::lround(std::fmod(degrees, 360.0) * 10.0));
  if (tenths < 0) tenths += 3600;
  if (tenths >= 3600) tenths -= 3600;
  const double turn = tenths / 10.0 * std::numbers::pi / 180.0, c = std::cos(turn), s = std::sin(turn);
  // The turned rectangle's bounds, with a pixel to spare on each side for the resampled edge.
  const int copyW = int(std::ceil(std::fabs(w * c) + std::fabs(h * s))) + 2;
  const int copyH = int(std::ceil(std::fabs(w * s) + std::fabs(h * c))) + 2;
  const size_t bytes = size_t(copyW) * size_t(copyH) * 4;
  if (bytes < kLeastBytes || bytes > budget_ / 4) return false;
  const Key key{mark, src.x, src.y, src.w, src.h, w, h, tenths, int(flip)};
  SDL_Texture* copy = find(key, bytes, texture, src, w, h, tenths, flip, copyW, copyH);
  if (!copy) return false;
  // Where the rectangle's middle goes when it turns about `centre` (clockwise, y down).
  const double px = dst.x + centre.x, py = dst.y + centre.y;
  // The way from the pivot to the middle. With dst 200 by 100 at (10, 20), centre (0, 0) and 90
  // degrees, (100, 50) turns into (-50, 100), which puts the middle at (-40, 120).
  const double mx = dst.w / 2.0 - centre.x, my = dst.h / 2.0 - centre.y;
  const double cx = px + mx * c - my * s, cy = py + mx * s + my * c;
  const SDL_Rect at{int(std::lround(cx - copyW / 2.0)), int(std::lround(cy - copyH / 2.0)), copyW, copyH};
  return drawCopy(copy, texture, at);
}

void ScaledCopies::evictTo(size_t budget) {
  while (bytes_ > budget && !copies_.empty()) {
    auto oldest = copies_.begin();
    for (auto it = copies_.begin(); it != copies_.end(); ++it)
      if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    SDL_DestroyTexture(oldest->second.texture);
    bytes_ -= oldest->second.bytes;
    copies_.erase(oldest);
  }
}

void ScaledCopies::endFrame() {
  ++frame_;
  // Before this many frames the unsigned subtraction below would wrap. A copy last used in frame 0
  // goes when frame_ reaches 241.
  if (frame_ < kKeepFrames) return;
  const uint64_t before = frame_ - kKeepFrames;
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->second.lastUsed < before) {
      SDL_DestroyTexture(it->second.texture);
      bytes_ -= it->second.bytes;
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
  // Sizes seen once pile up fast (particles); a sweep now and then is enough.
  if (frame_ % 60 == 0) std::erase_if(seen_, [before](const auto& entry) { return entry.second < before; });
}

}  // namespace platform
