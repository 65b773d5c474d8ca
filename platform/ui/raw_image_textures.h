// Textures of the pixels code gave raw images, uploaded again only when the pixels change, and of the live
// camera pictures they show, uploaded at most once per new camera picture.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>

namespace platform {

class RawImage;
class CameraTexture;

class RawImageTextures {
 public:
  explicit RawImageTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~RawImageTextures();
  RawImageTextures(const RawImageTextures&) = delete;
  RawImageTextures& operator=(const RawImageTextures&) = delete;

  // The image's pixels as a texture; nullptr when it has none.
  SDL_Texture* get(const RawImage& image);
  // The newest picture of the camera the image shows; nullptr while the camera has none (not delivering
  // yet, or no longer), and then the last picture is let go at once.
  SDL_Texture* getCamera(const RawImage& image, CameraTexture& camera);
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
  std::map<std::pair<uint32_t, uint32_t>, Entry> cameras_;   // the same; `version` is the picture's sequence
};

}  // namespace platform
