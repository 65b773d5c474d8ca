#include "platform/render/sprite_textures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/log/log.h"
#include "platform/render/scaled_copies.h"

namespace platform {
namespace {

// Frames a texture may go unused before it is dropped.
constexpr uint64_t kKeepFrames = 180;
constexpr int kMinSide = 8;
// Up to here the steps double and halve again (2^k, 1.5 * 2^k): small art is cheap whatever its size.
constexpr int kFineFrom = 256;
// Rows of a large texture go up in bands of about this many bytes, so one upload never stalls a frame.
constexpr size_t kBandBytes = size_t(1) << 20;

bool isSvg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".svg";
}

// The quarter-octave steps from kFineFrom up to kMaxSide.
const std::vector<int>& fineSteps() {
  static const std::vector<int> steps = [] {
    std::vector<int> out;
    for (int k = 0;; ++k) {
      const int step = int(std::ceil(double(kFineFrom) * std::exp2(double(k) / 4.0)));
      if (step >= SpriteTextures::kMaxSide) break;
      out.push_back(step);
    }
    out.push_back(SpriteTextures::kMaxSide);
    return out;
  }();
  return steps;
}

double secondsSince(uint64_t counter) {
  return double(SDL_GetPerformanceCounter() - counter) / double(SDL_GetPerformanceFrequency());
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, std::shared_ptr<SpriteRasters> rasters)
    : renderer_(renderer), rasters_(rasters ? std::move(rasters) : std::make_shared<SpriteRasters>()) {
  SDL_RendererInfo info;
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
    maxSide_ = std::min({kMaxSide, info.max_texture_width, info.max_texture_height});
}

SpriteTextures::~SpriteTextures() {
  for (auto& [key, e] : textures_) destroy(e);
}

void SpriteTextures::destroy(Entry& e) {
  if (e.texture) SDL_DestroyTexture(e.texture);
  if (e.pending) SDL_FreeSurface(e.pending);
  e.texture = nullptr;
  e.pending = nullptr;
}

int SpriteTextures::sizeStep(float pixels) {
  if (!(pixels > kMinSide)) return kMinSide;
  for (int p = kMinSide; p < kFineFrom; p *= 2) {
    if (pixels <= float(p)) return p;
    if (pixels <= float(p) * 1.5f) return p + p / 2;
  }
  for (int step : fineSteps())
    if (pixels <= float(step)) return step;
  return kMaxSide;
}

int SpriteTextures::rasterWidth(const SpriteAsset& sprite, float pixelW, float pixelH, int maxSide) {
  if (!isSvg(sprite.file)) return 0;
  const float aspect = sprite.height > 0 && sprite.width > 0 ? sprite.width / sprite.height : 1.0f;
  const float needed = std::max(std::isfinite(pixelW) ? pixelW : 0.0f, std::isfinite(pixelH) ? pixelH * aspect : 0.0f);
  int width = sizeStep(needed);
  if (aspect < 1) width = std::max(kMinSide, std::min(width, int(float(maxSide) * aspect)));
  return std::min(width, maxSide);
}

int SpriteTextures::sideCap(int viewWidth, int viewHeight) {
  // Twice the view: sharp enough for art zoomed past the view's edges, without rasterising what is off it
  // at full size (a hand zoomed 6x would be 16 million pixels).
  return std::clamp(2 * std::max(viewWidth, viewHeight), 2048, kMaxSide);
}

void SpriteTextures::setViewSize(int width, int height) { viewCap_ = sideCap(width, height); }

int SpriteTextures::cap() const { return std::min(maxSide_, viewCap_); }

bool SpriteTextures::adopt(const Key& key, SpriteRasters::Result result, bool pinned) {
  wished_.erase(key);
  asked_.erase(key);
  SDL_Surface* surface = result.surface;
  if (!surface) {
    if (failed_.insert(key.file).second) logError(result.error);
    return false;
  }
  if (auto it = textures_.find(key); it != textures_.end()) {
    // Made twice (asked for again meanwhile): the one there stays.
    SDL_FreeSurface(surface);
    it->second.pinned = it->second.pinned || pinned;
    return true;
  }
  SDL_Texture* texture = nullptr;
  bool pending = false;
  if (surface->w > maxSide_ || surface->h > maxSide_) {
    if (failed_.insert(key.file).second) logError("sprite art \"" + key.file + "\" is larger than a texture can be");
  } else if (surface->format->BytesPerPixel == 4 && !SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
    // Rasters go up in bands (upload()); the texture is used once all its rows are in.
    texture = SDL_CreateTexture(renderer_, surface->format->format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
    pending = texture != nullptr;
  } else {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
  }
  if (!texture && !failed_.count(key.file)) {
    failed_.insert(key.file);
    logError("sprite art \"" + key.file + "\": no texture: " + SDL_GetError());
  }
  if (!pending) SDL_FreeSurface(surface);
  if (!texture) return false;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  if (!pending) markStillTexture(texture);
  textures_[key] = Entry{texture, frame_, pinned, pending ? surface : nullptr, 0};
  return true;
}

void SpriteTextures::uploadBand(Entry& e) {
  SDL_Surface* s = e.pending;
  const int rows = std::min(s->h - e.rowsDone, std::max(16, int(kBandBytes / size_t(std::max(1, s->pitch)))));
  const SDL_Rect band{0, e.rowsDone, s->w, rows};
  const auto* pixels = static_cast<const Uint8*>(s->pixels) + ptrdiff_t(e.rowsDone) * s->pitch;
  if (SDL_UpdateTexture(e.texture, &band, pixels, s->pitch) != 0)
    logWarning(std::string("sprite art: part of a texture did not upload: ") + SDL_GetError());
  e.rowsDone += rows;
  if (e.rowsDone >= s->h) {
    SDL_FreeSurface(s);
    e.pending = nullptr;
    markStillTexture(e.texture);
  }
}

void SpriteTextures::finishUpload(Entry& e) {
  while (!e.complete()) uploadBand(e);
}

SpriteTextures::Entry* SpriteTextures::standIn(const Key& key) {
  Entry* above = nullptr;
  Entry* below = nullptr;
  for (auto it = textures_.lower_bound(Key{key.file, 0}); it != textures_.end() && it->first.file == key.file; ++it) {
    if (!it->second.complete()) continue;
    if (it->first.width >= key.width) {
      if (!above) above = &it->second;
    } else {
      below = &it->second;  // the largest below, as the map runs by width
    }
  }
  return above ? above : below;
}

SDL_Texture* SpriteTextures::get(const SpriteAsset& sprite, float pixelW, float pixelH) {
  if (!renderer_ || failed_.count(sprite.file)) return nullptr;
  const Key key{sprite.file, rasterWidth(sprite, pixelW, pixelH, cap())};
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    if (auto done = rasters_->takeIfDone(key)) {
      if (!adopt(key, std::move(*done), wished_.count(key) > 0)) return nullptr;
      it = textures_.find(key);
    }
  }
  if (it != textures_.end() && it->second.complete()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  if (standIns_ && key.width > 0) {
    if (Entry* other = standIn(key)) {
      other->lastUsed = frame_;
      standInFrame_ = frame_;
      ++standInsGiven_;
      if (it != textures_.end()) {
        it->second.lastUsed = frame_;  // its rows go up in upload()
      } else {
        asked_[key] = frame_;
        rasters_->request(key, sprite.name, true);
      }
      return other->texture;
    }
  }
  if (it == textures_.end()) {
    // Nothing to show meanwhile: the frame waits for it (or makes it itself when no worker has started it).
    SpriteRasters::Result made =
        key.width > 0 ? rasters_->take(key, sprite.name) : SpriteRasters::rasterise(sprite.file, 0, sprite.name);
    if (!adopt(key, std::move(made), wished_.count(key) > 0)) return nullptr;
    it = textures_.find(key);
  }
  finishUpload(it->second);
  it->second.lastUsed = frame_;
  return it->second.texture;
}

void SpriteTextures::prepare(const std::vector<SpriteWish>& wishes) {
  for (auto& [key, e] : textures_) e.pinned = false;
  // What the last plan wished for and no worker has started is not made unless this one wishes it again.
  const std::set<Key> before = std::move(wished_);
  wished_.clear();
  size_t bytes = 0;
  for (const SpriteWish& wish : wishes) {
    if (!wish.sprite || failed_.count(wish.sprite->file)) continue;
    const SpriteAsset& s = *wish.sprite;
    const Key key{s.file, rasterWidth(s, wish.width, wish.height, cap())};
    if (key.width == 0) continue;  // bitmaps are read when drawn
    const float aspect = s.height > 0 && s.width > 0 ? s.width / s.height : 1.0f;
    const size_t size = size_t(key.width) * size_t(std::ceil(float(key.width) / aspect)) * 4;
    if (bytes + size > kWarmBytes) continue;  // smaller ones may still fit
    if (auto it = textures_.find(key); it != textures_.end()) {
      if (!it->second.pinned) bytes += size;
      it->second.pinned = true;
      continue;
    }
    if (!wished_.insert(key).second) continue;
    bytes += size;
    rasters_->request(key, s.name, false);
  }
  for (const Key& key : before)
    if (!wished_.count(key)) rasters_->cancel(key);
}

void SpriteTextures::upload(double seconds) {
  const uint64_t start = SDL_GetPerformanceCounter();
  for (const Key& key : rasters_->finished()) {
    if (auto done = rasters_->takeIfDone(key)) adopt(key, std::move(*done), wished_.count(key) > 0);
    if (secondsSince(start) >= seconds) return;
  }
  for (auto& [key, e] : textures_) {
    while (!e.complete()) {
      uploadBand(e);
      if (secondsSince(start) >= seconds) return;
    }
  }
}

bool SpriteTextures::standInsShown() const {
  // endFrame() has counted the drawn frame since.
  return standInFrame_ && *standInFrame_ + 1 >= frame_;
}

bool SpriteTextures::preparing() const {
  if (!wished_.empty()) return true;
  return std::any_of(textures_.begin(), textures_.end(), [](const auto& kv) { return !kv.second.complete(); });
}

void SpriteTextures::endFrame() {
  // A size passed by (art zooming on) is not made unless a worker has started on it already.
  for (auto it = asked_.begin(); it != asked_.end();) {
    if (frame_ - it->second > 1 && !wished_.count(it->first)) {
      rasters_->cancel(it->first);
      it = asked_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (!it->second.pinned && frame_ - it->second.lastUsed > kKeepFrames) {
      destroy(it->second);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
