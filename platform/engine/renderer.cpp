/*
 * Draws frames through a set of texture caches, digests the world so that a caller can tell
 * whether a frame would differ, and prepares sprite art ahead of need. draw() and idle() both
 * advance the frame counter and then run the warm-up, which notices a change of loaded scenes,
 * plans one counted frame later and uploads a slice of finished art on each call. The dirty flag
 * is raised from outside and falls only at the end of a completed draw(). Without an SDL_Renderer,
 * draw() and idle() return at once.
 */
#include "platform/engine/renderer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/ads/test_ad_networks.h"
#include "platform/engine/sprite_plan.h"
#include "platform/engine/test_ad_painter.h"
#include "platform/render/camera.h"
#include "platform/render/draw_quad.h"
#include "platform/render/layer_cache.h"
#include "platform/render/mask_compositor.h"
#include "platform/render/paint_context.h"
#include "platform/render/paint_digest.h"
#include "platform/render/scaled_copies.h"
#include "platform/render/screenshot.h"
#include "platform/render/sprite_textures.h"
#include "platform/render/text_textures.h"
#include "platform/render/world_painter.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image_textures.h"
#include "platform/ui/ui_geometry.h"
#include "platform/ui/ui_painter.h"

namespace platform {

// What outlives a single frame. The white pixel is the one raw texture held here, so the
// destructor frees it by hand and copying is deleted: two copies would destroy it twice.
struct Renderer::Caches {
  Caches(SDL_Renderer* r, std::shared_ptr<SpriteRasters> rasters)
      : sprites(r, std::move(rasters)), texts(r), rawImages(r), masks(r), layers(r), scaled(r) {
    if (!r) return;
    white = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white) {
      const Uint32 pixel = 0xffffffffu;
      // The 4 is the length of the single row in bytes: one pixel of 32 bits.
      SDL_UpdateTexture(white, nullptr, &pixel, 4);
      SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
      markStillTexture(white);
    }
  }
  ~Caches() {
    if (white) SDL_DestroyTexture(white);
  }
  Caches(const Caches&) = delete;
  Caches& operator=(const Caches&) = delete;

  SpriteTextures sprites;
  TextTextures texts;
  RawImageTextures rawImages;
  MaskCompositor masks;
  LayerCache layers;
  ScaledCopies scaled;
  SDL_Texture* white = nullptr;
};

Renderer::Renderer(SDL_Renderer* renderer, std::shared_ptr<SpriteRasters> rasters)
    : renderer_(renderer), caches_(std::make_unique<Caches>(renderer, std::move(rasters))) {}
Renderer::~Renderer() { markCameraPictureShown(renderer_, false); }

bool Renderer::masksOnGpu() const { return caches_->masks.usesGpu(); }
void Renderer::setForceCpuMasks(bool on) { caches_->masks.setForceCpu(on); }
uint64_t Renderer::layerCacheRebuilds() const { return caches_->layers.rebuilds(); }

// The world has not changed, so its digest would not ask for a new frame; the dirty flag does.
void Renderer::targetsLost() {
  caches_->layers.invalidate();
  caches_->scaled.clear();
  dirty_ = true;
}

void Renderer::setWarmUp(bool on) {
  warmUp_ = on;
  caches_->sprites.setStandIns(on);
}

std::vector<std::string> Renderer::warmUpOrder(const std::vector<std::string>& sceneFiles,
                                               const std::vector<std::string>& loaded,
                                               const std::vector<std::string>& history) {
  std::vector<std::string> order;
  // Keeps a name only if it has a scene file and is not in the order yet, so the earliest pass to
  // offer a name decides its place. With files A, B, C, D, loaded B and history A, C, B the passes
  // give B, then D, then A and C.
  auto add = [&](const std::string& name) {
    if (std::find(sceneFiles.begin(), sceneFiles.end(), name) != sceneFiles.end() &&
        std::find(order.begin(), order.end(), name) == order.end())
      order.push_back(name);
  };
  for (const auto& name : loaded) add(name);
  for (const auto& name : sceneFiles)
    if (std::find(history.begin(), history.end(), name) == history.end()) add(name);
  for (const auto& name : history) add(name);
  return order;
}

void Renderer::warmUp(const World& world, int viewH) {
  const std::vector<std::string>& loaded = world.loadedScenes();
  if (loaded != seenScenes_) {
    seenScenes_ = loaded;
    for (const auto& name : loaded) {
      // Removing the name before appending it keeps each scene in the history once, at the place
      // of its latest load.
      std::erase(history_, name);
      history_.push_back(name);
    }
    // Both callers have already counted the current frame, so a change seen in frame 10 is planned
    // in frame 11. The sum cannot be 0, the value that means no plan is due.
    planAt_ = frames_ + 1;
  }
  if (planAt_ != 0 && frames_ >= planAt_) {
    planAt_ = 0;
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(world.services().contentDir) / "scenes";
    std::vector<std::string> files;
    // The error_code forms make a missing or unreadable folder end the loop instead of throwing.
    std::error_code ec;
    if (!world.services().contentDir.empty())
      for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path().stem().string());
    // Directory iteration has no specified order; sorting makes the plan the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<SpriteWish> wishes;
    for (const auto& name : warmUpOrder(files, loaded, history_)) {
      auto more = spritesOfSceneFile((dir / (name + ".json")).string(), world.services().assets(), viewH);
      wishes.insert(wishes.end(), more.begin(), more.end());
    }
    caches_->sprites.prepare(wishes);
  }
  // Runs in frames without a plan too, since the art of an earlier plan may finish in any later
  // frame.
  caches_->sprites.upload(kUploadSeconds);
}

namespace {

void digestFrame(PaintDigest& d, const World& world, SDL_Renderer* renderer, int width, int height,
                 TextTextures* texts) {
  // The view size is an item that covers the whole view, so a resize counts as a change
  // everywhere.
  d.beginItem();
  d.add(width).add(height);
  d.endItem({0, 0, width, height});
  const DrawTarget target{renderer, width, height};
  // The same condition as in draw(), which paints the world only when there is a main camera.
  if (const Camera* camera = findMainCamera(world)) digestWorld(d, world, *camera, target);
  digestCanvases(d, world, width, height, texts);
  if (const auto* ads = dynamic_cast<const TestAdNetworks*>(world.services().adNetworks)) {
    // Rare and often over everything: drawn whole when they change.
    d.beginItem();
    digestTestAds(d, *ads);
    d.endItem({0, 0, width, height});
  }
}

}  // namespace

uint64_t Renderer::digest(const World& world, int width, int height) const {
  PaintDigest d;
  // With null for the text textures this path cannot add labels to that cache, as digestItems()
  // may.
  digestFrame(d, world, renderer_, width, height, nullptr);
  return d.value();
}

PaintDigest Renderer::digestItems(const World& world, int width, int height) {
  PaintDigest d;
  digestFrame(d, world, renderer_, width, height, renderer_ ? &caches_->texts : nullptr);
  return d;
}

bool Renderer::needsRedraw() const { return dirty_ || caches_->sprites.standInsShown(); }

void Renderer::idle(const World& world) {
  if (!renderer_ || !warmUp_) return;
  // Counting frames that are not drawn lets a due plan be reached while the picture stands still.
  // The height comes from the last drawn frame, as no viewport is read here.
  ++frames_;
  warmUp(world, lastHeight_);
}

// A plan that is due counts as work left: a driver that stopped its frames between the scene
// change and the plan would not get to it.
bool Renderer::warmingUp() const { return warmUp_ && (planAt_ != 0 || caches_->sprites.preparing()); }

void Renderer::draw(World& world, const std::vector<SDL_Rect>& areas) {
  if (!renderer_) return;
  SDL_Rect viewport{0, 0, 0, 0};
  SDL_RenderGetViewport(renderer_, &viewport);
  int w = viewport.w, h = viewport.h;
  if (w <= 0 || h <= 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
  // Returning here leaves the dirty flag set, so a redraw asked for while the output has no size
  // is still owed afterwards.
  if (w <= 0 || h <= 0) return;
  markCameraPictureShown(renderer_, false);
  caches_->sprites.setViewSize(w, h);
  const Camera* camera = findMainCamera(world);
  const Color bg = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  const bool wholeTarget = viewport.x == 0 && viewport.y == 0 && w == outW && h == outH;

  // Paints the whole view through one clip; a clip without width stands for no clip at all. With
  // several areas it runs once for each, with a new context.
  const auto paint = [&](const SDL_Rect& clip) {
    PaintContext ctx{{renderer_, w, h, clip, keepScaled_ ? &caches_->scaled : nullptr},
                     caches_->sprites,
                     caches_->texts,
                     caches_->rawImages,
                     caches_->masks,
                     caches_->white,
                     &caches_->layers};
    SDL_SetRenderDrawColor(renderer_, colorByte(bg.r), colorByte(bg.g), colorByte(bg.b), 255);
    if (clip.w <= 0 && wholeTarget) {
      // No letterbox bars to spare: a clear, which on a graphics card costs no shader.
      SDL_RenderClear(renderer_);
    } else {
      // A fill, not a clear: a clear would also paint outside the viewport and the clip.
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      const SDL_Rect all{0, 0, w, h};
      SDL_RenderFillRect(renderer_, &all);
    }
    // The fill above switches blending off, so it is turned on again before anything translucent
    // is painted.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (camera) {
      // Canvases that lie in the world go to paintWorld with their sorting order, to take their
      // place among the sprites. Their callbacks hold ctx by reference, so they must not be kept
      // beyond this call.
      std::vector<WorldLayer> layers;
      for (const Canvas* canvas : canvasesInDrawOrder(world))
        if (canvas->inWorld()) layers.push_back({canvas->sortingOrder, [&ctx, canvas] { paintCanvas(ctx, *canvas); }});
      paintWorld(ctx, world, *camera, layers);
    }
    paintCanvases(ctx, world);
    // The test ads lie above the game, as a network's views lie above a phone game's.
    if (const auto* ads = dynamic_cast<const TestAdNetworks*>(world.services().adNetworks)) paintTestAds(ctx, *ads);
  };
  // Once per draw(), not once per area: all the areas belong to the same frame.
  caches_->layers.newFrame();
  if (areas.empty()) {
    paint({0, 0, 0, 0});
  } else {
    for (const SDL_Rect& area : areas) {
      // An area without width would reach paint() as the sign for the whole view. A list of
      // nothing but empty areas therefore paints nothing, unlike an empty list, which paints
      // everything.
      if (area.w <= 0 || area.h <= 0) continue;
      SDL_RenderSetClipRect(renderer_, &area);
      paint(area);
    }
    // The clip is state of the SDL renderer and would cut off whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
  }

  dirty_ = false;
  lastHeight_ = h;
  ++frames_;
  if (warmUp_) warmUp(world, h);
  caches_->sprites.endFrame();
  caches_->texts.endFrame();
  caches_->rawImages.endFrame();
  caches_->scaled.endFrame();
}

}  // namespace platform
