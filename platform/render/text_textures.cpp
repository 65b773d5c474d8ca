/*
 * Renders strings to textures and keeps them by text, size, weight, wrap width and alignment, so a
 * label drawn again costs one map lookup. get() asks font() for the opened font of a size and
 * renders on a miss; endFrame() advances the frame count that ages the entries. The textures stay
 * owned by the cache, and it must be destroyed before the renderer, which frees its textures
 * itself.
 */
#include "platform/render/text_textures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/scaled_copies.h"

namespace platform {
namespace {

constexpr uint64_t kKeepFrames = 180;
constexpr int kMaxPixelSize = 512;

}  // namespace

std::string TextTextures::findFont(bool bold) {
  const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  std::vector<std::string> dirs;
  if (const char* env = std::getenv("NAILSALON_FONT_DIR"); env && *env) dirs.emplace_back(env);
  for (const char* d : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                        "/usr/local/share/fonts", "/usr/share/fonts/truetype"})
    dirs.emplace_back(d);
  for (const auto& d : dirs) {
    // With an error code, a folder that is missing or unreadable counts as not found instead of
    // throwing.
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::path(d) / file;
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

TextTextures::TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {
  regularFile_ = findFont(false);
  boldFile_ = findFont(true);
  // Without the bold file, bold text is drawn in the regular face.
  if (boldFile_.empty()) boldFile_ = regularFile_;
}

TextTextures::~TextTextures() {
  for (auto& [key, e] : texts_)
    if (e.rendered.texture) SDL_DestroyTexture(e.rendered.texture);
  // Fonts have to be closed before TTF_Quit() shuts the library down.
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextTextures::font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  if (regularFile_.empty()) {
    if (!reported_)
      logError(
          "text: no DejaVu Sans font found (install fonts-dejavu-core, or set NAILSALON_FONT_DIR); text is not drawn");
    reported_ = true;
  } else {
    if (!ttfReady_) ttfReady_ = TTF_Init() == 0;
    if (ttfReady_) f = TTF_OpenFont((bold ? boldFile_ : regularFile_).c_str(), pixelSize);
    if (!f && !reported_) {
      logError(std::string("text: cannot open the font \"") + (bold ? boldFile_ : regularFile_) +
               "\": " + TTF_GetError());
      reported_ = true;
    }
  }
  // A null font is stored too, so a size that failed to open is not tried again.
  fonts_[key] = f;
  return f;
}

TextTextures::Rendered TextTextures::get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                         int alignment) {
  if (text.empty() || pixelSize <= 0 || !renderer_) return {};
  pixelSize = std::min(pixelSize, kMaxPixelSize);
  wrapWidth = std::max(0, wrapWidth);
  alignment = std::clamp(alignment, 0, 2);
  // The key is built from the clamped values, so sizes 512 and 600 share one entry.
  auto key = std::make_tuple(text, pixelSize, bold, wrapWidth, alignment);
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.rendered;
  }
  Rendered r;
  if (TTF_Font* f = font(pixelSize, bold)) {
    // Alignment is a setting of the font, which texts of the same size share, so it is set before
    // each rendering.
    TTF_SetFontWrappedAlign(f, alignment == 1   ? TTF_WRAPPED_ALIGN_CENTER
                               : alignment == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, Uint32(wrapWidth));
    if (s) {
      r.texture = SDL_CreateTextureFromSurface(renderer_, s);
      r.width = s->w;
      r.height = s->h;
      SDL_FreeSurface(s);
      if (r.texture) {
        markStillTexture(r.texture);
        SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(r.texture, SDL_ScaleModeLinear);
      }
    }
    if (!r.texture && !reported_) {
      logError(std::string("text: cannot draw \"") + text + "\": " + TTF_GetError());
      reported_ = true;
    }
  }
  if (!r.texture) r = {};
  // Failures are kept as empty results, which spares a new attempt every frame while the text is
  // still asked for.
  texts_[key] = {r, frame_};
  return r;
}

void TextTextures::endFrame() {
  ++frame_;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // An entry last used in frame 10 goes when the count reaches 191, the first difference above
    // 180.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
