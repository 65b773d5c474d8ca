#include "platform/ui/raw_image_textures.h"

#include "platform/ui/raw_image.h"

namespace platform {
namespace {

constexpr uint64_t kKeepFrames = 2;

}  // namespace

RawImageTextures::~RawImageTextures() {
  for (auto& [key, e] : textures_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* RawImageTextures::get(const RawImage& image) {
  const int w = image.pixelWidth(), h = image.pixelHeight();
  if (w <= 0 || h <= 0 || !renderer_) return nullptr;
  Entry& e = textures_[{image.slotId().index, image.slotId().generation}];
  e.lastUsed = frame_;
  if (e.texture && e.version == image.pixelsVersion()) return e.texture;
  if (!e.texture || e.width != w || e.height != h) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    // 0xRRGGBBAA words are SDL's RGBA8888.
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, w, h);
    e.width = w;
    e.height = h;
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
  }
  SDL_UpdateTexture(e.texture, nullptr, image.pixels().data(), w * 4);
  e.version = image.pixelsVersion();
  return e.texture;
}

void RawImageTextures::endFrame() {
  ++frame_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
