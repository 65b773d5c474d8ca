// Sprite art as textures: each SVG rasterised at about the size it is drawn, rounded up to a size step so
// zooming does not rasterise again every frame; kept by (file, step) and dropped when unused for a while.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/content/assets.h"

namespace platform {

class SpriteTextures {
 public:
  explicit SpriteTextures(SDL_Renderer* renderer);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // The sprite's texture for drawing it `pixelW` x `pixelH`; nullptr when its file cannot be read or
  // rasterised (logged once per file).
  SDL_Texture* get(const SpriteAsset& sprite, float pixelW, float pixelH);
  // Drop textures unused for a while; call once per drawn frame.
  void endFrame();

  // The raster width for a drawn width: the next size step (sizes 2^k and 1.5 * 2^k), at most kMaxSide.
  static int sizeStep(float pixels);
  static constexpr int kMaxSide = 4096;
  size_t textureCount() const { return textures_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
  };
  const std::string* fileBytes(const SpriteAsset& sprite);
  SDL_Texture* rasterise(const SpriteAsset& sprite, int width);

  SDL_Renderer* renderer_;
  int maxSide_ = kMaxSide;
  uint64_t frame_ = 0;
  std::map<std::pair<std::string, int>, Entry> textures_;
  std::map<std::string, std::string> files_;  // bytes by path, read once
  std::set<std::string> failed_;              // files already reported
};

}  // namespace platform
