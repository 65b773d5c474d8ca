/*
 * Keeps one SDL texture per raw image for its code-made pixels and another for its camera picture,
 * each found by the component's slot and generation. A lookup stamps its entry with the current
 * frame and uploads only when the stored version is behind. endFrame advances the frame count and
 * drops entries that went unused, so it has to be called once per frame.
 */
#include "platform/ui/raw_image_textures.h"

#include "platform/os/camera_service.h"
#include "platform/render/screenshot.h"
#include "platform/ui/raw_image.h"

namespace platform {
namespace {

constexpr uint64_t kKeepFrames = 2;

}  // namespace

// Must run while the renderer is alive: SDL frees a renderer's textures with it, and these
// pointers would then dangle.
RawImageTextures::~RawImageTextures() {
  for (auto* map : {&textures_, &cameras_})
    for (auto& [key, e] : *map)
      if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* RawImageTextures::getCamera(const RawImage& image, CameraTexture& camera) {
  const std::pair<uint32_t, uint32_t> key{image.slotId().index, image.slotId().generation};
  if (!renderer_ || !camera.hasPicture()) {
    if (auto it = cameras_.find(key); it != cameras_.end()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      cameras_.erase(it);
    }
    return nullptr;
  }
  Entry& e = cameras_[key];
  e.lastUsed = frame_;
  CameraFrame f;
  // With no newer frame, or one lacking a plane, the texture from the last upload is returned
  // unchanged.
  if (camera.newerFrame(e.version, f) && f.width > 0 && f.height > 0 && f.y && f.u && f.v) {
    if (!e.texture || e.width != f.width || e.height != f.height) {
      if (e.texture) SDL_DestroyTexture(e.texture);
      // Planar YUV as the camera gave it: graphics cards convert it as they draw.
      e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING, f.width, f.height);
      e.width = f.width;
      e.height = f.height;
      if (!e.texture) return nullptr;
      SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateYUVTexture(e.texture, nullptr, f.y, f.yPitch, f.u, f.uvPitch, f.v, f.uvPitch);
    e.version = f.sequence;
  }
  if (e.texture) markCameraPictureShown(renderer_, true);
  return e.texture;
}

SDL_Texture* RawImageTextures::get(const RawImage& image) {
  const int w = image.pixelWidth(), h = image.pixelHeight();
  if (w <= 0 || h <= 0 || !renderer_) return nullptr;
  Entry& e = textures_[{image.slotId().index, image.slotId().generation}];
  e.lastUsed = frame_;
  // A matching version alone is not enough: after a failed creation the entry has no texture and
  // has to try again.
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
  // The pitch is in bytes, four per pixel: a 100 pixel wide image has rows of 400.
  SDL_UpdateTexture(e.texture, nullptr, image.pixels().data(), w * 4);
  e.version = image.pixelsVersion();
  return e.texture;
}

void RawImageTextures::endFrame() {
  ++frame_;
  for (auto* map : {&textures_, &cameras_}) {
    for (auto it = map->begin(); it != map->end();) {
      // An entry last used in frame 10 survives the counts 11 and 12 and is destroyed when the
      // count reaches 13.
      if (frame_ - it->second.lastUsed > kKeepFrames) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = map->erase(it);
      } else {
        ++it;
      }
    }
  }
}

}  // namespace platform
