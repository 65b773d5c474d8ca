/*
 * Draws one frame of a world into the renderer's current viewport: background, then the main
 * camera's world view, then the canvases on top. The textures and the mask compositor live in
 * Caches, made once with the renderer and lent to the painters through a PaintContext built anew
 * for each draw. The caches' endFrame calls come last, after both painters have used them.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/draw_quad.h"
#include "platform/render/mask_compositor.h"
#include "platform/render/paint_context.h"
#include "platform/render/raw_image_textures.h"
#include "platform/render/sprite_textures.h"
#include "platform/render/text_textures.h"
#include "platform/render/ui_painter.h"
#include "platform/render/world_painter.h"
#include "platform/scene/world.h"

namespace platform {

struct Renderer::Caches {
  explicit Caches(SDL_Renderer* r) : sprites(r), texts(r), rawImages(r), masks(r) {
    // Without a renderer `white` stays null, and draw returns before using it.
    if (!r) return;
    white = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white) {
      const Uint32 pixel = 0xffffffffu;
      SDL_UpdateTexture(white, nullptr, &pixel, 4);
      SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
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
  SDL_Texture* white = nullptr;
};

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), caches_(std::make_unique<Caches>(renderer)) {}
// Defaulted here because Caches is complete in this file, which deleting it through the unique_ptr
// requires.
Renderer::~Renderer() = default;

bool Renderer::masksOnGpu() const { return caches_->masks.usesGpu(); }
void Renderer::setForceCpuMasks(bool on) { caches_->masks.setForceCpu(on); }

void Renderer::draw(World& world) {
  if (!renderer_) return;
  SDL_Rect viewport{0, 0, 0, 0};
  SDL_RenderGetViewport(renderer_, &viewport);
  int w = viewport.w, h = viewport.h;
  // An empty viewport falls back to the whole output size; if that is empty too, nothing is drawn.
  if (w <= 0 || h <= 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w <= 0 || h <= 0) return;
  // The target's clip and scaled copies and the layer cache keep their defaults, so each draw
  // covers the whole view and paints every layer.
  PaintContext ctx{{renderer_, w, h},  caches_->sprites, caches_->texts,
                   caches_->rawImages, caches_->masks,   caches_->white};

  const Camera* camera = world.mainCamera();
  // Without a camera the view is filled black and only the canvases are painted.
  const Color bg = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  // A fill, not a clear: a clear would also paint the letterbox bars outside the viewport.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, colorByte(bg.r), colorByte(bg.g), colorByte(bg.b), 255);
  const SDL_Rect all{0, 0, w, h};
  SDL_RenderFillRect(renderer_, &all);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  if (camera) paintWorld(ctx, world, *camera);
  paintCanvases(ctx, world);

  // The early returns above skip these calls, so a draw that paints nothing does not count as a
  // frame for the caches.
  caches_->sprites.endFrame();
  caches_->texts.endFrame();
  caches_->rawImages.endFrame();
}

}  // namespace platform
