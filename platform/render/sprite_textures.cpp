#include "platform/render/sprite_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/log/log.h"

namespace platform {
namespace {

// Frames a texture may go unused before it is dropped.
constexpr uint64_t kKeepFrames = 180;
constexpr int kMinSide = 8;

bool isSvg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".svg";
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
    maxSide_ = std::min({kMaxSide, info.max_texture_width, info.max_texture_height});
}

SpriteTextures::~SpriteTextures() {
  for (auto& [key, e] : textures_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

int SpriteTextures::sizeStep(float pixels) {
  if (!(pixels > kMinSide)) return kMinSide;
  for (int p = kMinSide; p < kMaxSide; p *= 2) {
    if (pixels <= float(p)) return p;
    if (pixels <= float(p) * 1.5f) return p + p / 2;
  }
  return kMaxSide;
}

const std::string* SpriteTextures::fileBytes(const SpriteAsset& sprite) {
  if (auto it = files_.find(sprite.file); it != files_.end()) return &it->second;
  std::ifstream in(sprite.file, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return nullptr;
  return &files_.emplace(sprite.file, bytes.str()).first->second;
}

SDL_Texture* SpriteTextures::rasterise(const SpriteAsset& sprite, int width) {
  const std::string* bytes = fileBytes(sprite);
  if (!bytes) {
    logError("sprite \"" + sprite.name + "\": cannot read \"" + sprite.file + "\"");
    return nullptr;
  }
  if (bytes->size() > size_t(std::numeric_limits<int>::max())) {
    logError("sprite \"" + sprite.name + "\": \"" + sprite.file + "\" is too large");
    return nullptr;
  }
  // The SVG reader leaks on some garbage; what has no <svg element is refused first.
  if (isSvg(sprite.file) && bytes->find("<svg") == std::string::npos) {
    logError("sprite \"" + sprite.name + "\": \"" + sprite.file + "\" is not an SVG file");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = isSvg(sprite.file) ? IMG_LoadSizedSVG_RW(rw, width, 0) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!surface) {
    logError("sprite \"" + sprite.name + "\": cannot draw \"" + sprite.file + "\": " + IMG_GetError());
    return nullptr;
  }
  SDL_Texture* texture = nullptr;
  if (surface->w > maxSide_ || surface->h > maxSide_) {
    logError("sprite \"" + sprite.name + "\": \"" + sprite.file + "\" is larger than a texture can be");
  } else {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!texture) logError("sprite \"" + sprite.name + "\": no texture: " + SDL_GetError());
  }
  SDL_FreeSurface(surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

SDL_Texture* SpriteTextures::get(const SpriteAsset& sprite, float pixelW, float pixelH) {
  if (!renderer_ || failed_.count(sprite.file)) return nullptr;
  // Wide enough that neither side is drawn larger than rasterised (the art keeps its own shape).
  const float aspect = sprite.height > 0 && sprite.width > 0 ? sprite.width / sprite.height : 1.0f;
  const float needed = std::max(std::isfinite(pixelW) ? pixelW : 0.0f, std::isfinite(pixelH) ? pixelH * aspect : 0.0f);
  int width = sizeStep(needed);
  if (aspect < 1) width = std::max(kMinSide, std::min(width, int(float(maxSide_) * aspect)));
  width = std::min(width, maxSide_);
  if (!isSvg(sprite.file)) width = 0;  // bitmaps come in one size
  auto key = std::make_pair(sprite.file, width);
  if (auto it = textures_.find(key); it != textures_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  SDL_Texture* texture = rasterise(sprite, width);
  if (!texture) {
    failed_.insert(sprite.file);
    return nullptr;
  }
  textures_[key] = {texture, frame_};
  return texture;
}

void SpriteTextures::endFrame() {
  ++frame_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
