// Sprite art as textures: each SVG rasterised at about the size it is drawn, rounded up to a size step so
// zooming does not rasterise again every frame; kept by (file, step) and dropped when unused for a while.
// Rasterising happens on SpriteRasters' workers where it can: art wanted ahead of need (prepare) and, with
// stand-ins on, a new size of art already shown at another size; finished rasters become textures in
// upload(), a slice of a frame at a time.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/content/assets.h"
#include "platform/render/sprite_rasters.h"

namespace platform {

// A sprite and the size in pixels it is (or will be) drawn at.
struct SpriteWish {
  SpriteRef sprite;
  float width = 0, height = 0;
};

class SpriteTextures {
 public:
  // `rasters`: the workers to rasterise on (shared with whoever prepares art before this exists); own ones
  // when null.
  explicit SpriteTextures(SDL_Renderer* renderer, std::shared_ptr<SpriteRasters> rasters = nullptr);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // The sprite's texture for drawing it `pixelW` x `pixelH`; nullptr when its file cannot be read or
  // rasterised (logged once per file). Without stand-ins it is always rasterised for that size (made now if
  // it is not ready); with them, art already shown at another size is shown at that size until the new one
  // is ready.
  SDL_Texture* get(const SpriteAsset& sprite, float pixelW, float pixelH);
  void setStandIns(bool on) { standIns_ = on; }

  // Have these ready ahead of need, made on the workers in this order and uploaded by upload(). Textures
  // wished for stay, used or not, until the next call (up to kWarmBytes of them); those of earlier calls
  // are then dropped when unused for a while, as any other.
  void prepare(const std::vector<SpriteWish>& wishes);
  // Turn finished rasters into textures for about `seconds` of this thread's time (at least one step).
  // Large ones go up a band of rows at a time, over several calls.
  void upload(double seconds);
  // Whether the last drawn frame showed art at a stand-in size (its own size is being made).
  bool standInsShown() const;
  // How many times get() has given a stand-in so far.
  uint64_t standInsGiven() const { return standInsGiven_; }
  // Whether prepared art is still being made or uploaded.
  bool preparing() const;

  // The size of the view drawn into: no art is rasterised more than twice its longer side.
  void setViewSize(int width, int height);
  // Drop textures unused for a while; call once per drawn frame.
  void endFrame();

  // The raster width for a drawn width: below 256 px the next of 2^k and 1.5 * 2^k; above, quarter octaves
  // (256 * 2^(k/4), within 19 % of the drawn size); at most kMaxSide.
  static int sizeStep(float pixels);
  // The raster width for drawing `sprite` `pixelW` x `pixelH` when no side may exceed `maxSide`: wide enough
  // that neither side is drawn larger than rasterised (the art keeps its own shape); 0 for bitmaps, which
  // come in one size.
  static int rasterWidth(const SpriteAsset& sprite, float pixelW, float pixelH, int maxSide);
  // The longest side rasterised for a view of this size.
  static int sideCap(int viewWidth, int viewHeight);
  static constexpr int kMaxSide = 4096;
  static constexpr size_t kWarmBytes = size_t(160) << 20;
  size_t textureCount() const { return textures_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
    bool pinned = false;             // wished for by the last prepare()
    SDL_Surface* pending = nullptr;  // rows not yet in the texture
    int rowsDone = 0;
    bool complete() const { return pending == nullptr; }
  };
  using Key = RasterKey;

  int cap() const;
  // Make an entry of a finished raster (its upload may still be pending); false on failure (logged).
  bool adopt(const Key& key, SpriteRasters::Result result, bool pinned);
  // Upload one band of rows of a pending entry.
  void uploadBand(Entry& e);
  void finishUpload(Entry& e);
  // The complete texture of the same file closest in size, drawn until the wanted one is ready.
  Entry* standIn(const Key& key);
  void destroy(Entry& e);

  SDL_Renderer* renderer_;
  std::shared_ptr<SpriteRasters> rasters_;
  int maxSide_ = kMaxSide;
  int viewCap_ = kMaxSide;
  bool standIns_ = false;
  uint64_t frame_ = 0;
  std::map<Key, Entry> textures_;
  std::set<Key> wished_;                  // prepared keys not yet in textures_
  std::map<Key, uint64_t> asked_;         // sizes being made while a stand-in shows, with the frame last asked
  std::set<std::string> failed_;          // files already reported
  std::optional<uint64_t> standInFrame_;  // the last frame that drew a stand-in
  uint64_t standInsGiven_ = 0;
};

}  // namespace platform
