// Text as textures with SDL_ttf, in the DejaVu Sans font found on the system. Drawn white and tinted when
// copied, so a fading or recoloured label does not make a new texture each frame.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace platform {

class TextTextures {
 public:
  explicit TextTextures(SDL_Renderer* renderer);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  // `text` at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line breaks), lines aligned 0 left,
  // 1 centre, 2 right. Empty when there is no font (logged once) or nothing to draw.
  Rendered get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int alignment);
  void endFrame();

  // The font file, or empty when none is installed: $NAILSALON_FONT_DIR, then the usual system folders.
  static std::string findFont(bool bold);

 private:
  TTF_Font* font(int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  bool ttfReady_ = false;
  bool reported_ = false;
  std::string regularFile_, boldFile_;
  uint64_t frame_ = 0;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  struct Entry {
    Rendered rendered;
    uint64_t lastUsed = 0;
  };
  std::map<std::tuple<std::string, int, bool, int, int>, Entry> texts_;
};

}  // namespace platform
