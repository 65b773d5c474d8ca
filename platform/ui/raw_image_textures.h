// Textures of the pixels code gave raw images, uploaded again only when the pixels change.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>

namespace platform {

class RawImage;

class RawImageTextures {
 public:
  explicit RawImageTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~RawImageTextures();
  RawImageTextures(const RawImageTextures&) = delete;
  RawImageTextures& operator=(const RawImageTextures&) = delete;

  // The image's pixels as a texture; nullptr when it has none.
  SDL_Texture* get(const RawImage& image);
  void endFrame();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  uint64_t frame_ = 0;
  std::map<std::pair<uint32_t, uint32_t>, Entry> textures_;  // by component slot and generation
};

}  // namespace platform
