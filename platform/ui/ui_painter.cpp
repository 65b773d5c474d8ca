/*
 * Draws the images, raw images and labels of the canvases, and computes a digest of the same
 * graphics without drawing them. Both go through visitGraphics, which supplies draw order, screen
 * frame and button tint, so a change to how a graphic is placed or coloured has to reach the
 * painting and the digest together. Labels share placeText for the same reason. Canvases marked as
 * in the world are skipped by paintCanvases but still enter the digest.
 */
#include "platform/ui/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/render/paint_context.h"
#include "platform/render/paint_digest.h"
#include "platform/render/sprite_textures.h"
#include "platform/render/text_textures.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/image_rect.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/raw_image_textures.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_geometry.h"

namespace platform {
namespace {

// Multiplies channel by channel, alpha included, so white with alpha 1 leaves a colour unchanged.
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool offscreen(const PaintContext& ctx, const Rect& local, const ScreenFrame& frame) {
  const SDL_Rect b = quadPixelBounds(ctx.target, local, frame);
  return b.w <= 0 || b.h <= 0;
}

void paintImage(PaintContext& ctx, const Image& image, const ScreenFrame& frame, Color tint) {
  Rect local = imageArtRect(image);
  const float fill = image.filled ? image.fillAmount() : 1.0f;
  // The negated comparisons also turn away NaN, which a plain fill <= 0 would let through.
  const Color color = times(image.color, tint);
  // A faded-out dim or panel would still be shaded pixel by pixel, only to leave them as they are.
  if (!(fill > 0) || !(color.a > 0) || offscreen(ctx, local, frame)) return;
  SDL_Texture* texture = ctx.white;
  SDL_Rect src{0, 0, 1, 1};
  if (image.sprite) {
    texture = ctx.sprites.get(*image.sprite, drawnWidth(local, frame), drawnHeight(local, frame));
    // A sprite whose texture cannot be had draws nothing, whereas an image with no sprite becomes
    // a flat panel in its colour.
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &src.w, &src.h) != 0) return;
  }
  if (fill < 1) {
    // Cropped from the right: the left part of the art over the left part of the rectangle.
    local.w *= fill;
    // At fill 0.25 a 200 unit wide rectangle shrinks to 50 and a 64 pixel source to 16, so the art
    // is cut and not squeezed. The source keeps at least one pixel, and the flat white texture
    // needs no crop.
    if (texture != ctx.white) src.w = std::max(1, int(std::lround(float(src.w) * fill)));
  }
  setTint(texture, color);
  drawQuad(ctx.target, texture, &src, local, frame);
}

void paintRawImage(PaintContext& ctx, const RawImage& image, const ScreenFrame& frame, Color tint) {
  const Rect local = uiLocalRect(image.gameObject());
  if (offscreen(ctx, local, frame)) return;
  // The camera's picture while it has one, else the code's pixels, else the content's texture.
  SDL_Texture* texture = nullptr;
  int texW = 0, texH = 0;
  // Holding the shared pointer keeps the camera alive through the upload, even if its owner lets
  // go meanwhile.
  if (const auto camera = image.camera()) {
    texture = ctx.rawImages.getCamera(image, *camera);
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
  }
  if (!texture) {
    texture = ctx.rawImages.get(image);
    texW = image.pixelWidth();
    texH = image.pixelHeight();
  }
  if (!texture && image.texture) {
    texture = ctx.sprites.get(*image.texture, drawnWidth(local, frame), drawnHeight(local, frame));
    // A failed size query counts as no texture, and the flat white fill below takes over.
    if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH) != 0) texture = nullptr;
  }
  SDL_Rect src{0, 0, 1, 1};
  if (texture) {
    const float w = float(texW), h = float(texH);
    const Rect& uv = image.uvRect;
    // Both edges are clamped, not the width, so a uvRect reaching past the picture shows just the
    // part inside it, stretched over the full rectangle.
    const float u0 = std::clamp(uv.x, 0.0f, 1.0f), u1 = std::clamp(uv.x + uv.w, 0.0f, 1.0f);
    const float v0 = std::clamp(uv.y, 0.0f, 1.0f), v1 = std::clamp(uv.y + uv.h, 0.0f, 1.0f);
    if (!(u1 > u0) || !(v1 > v0)) return;
    const int x0 = int(std::lround(u0 * w)), x1 = int(std::lround(u1 * w));
    // uvRect counts up from the bottom while texture rows count down from the top, hence the flip.
    // For a 64 pixel high picture, v from 0 to 0.5 gives rows 32 to 64, the lower half.
    const int y0 = int(std::lround((1 - v1) * h)), y1 = int(std::lround((1 - v0) * h));
    src = {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
  } else {
    texture = ctx.white;
  }
  setTint(texture, times(image.color, tint));
  drawQuad(ctx.target, texture, &src, local, frame);
}

// Larger type is rendered in steps of a few pixels and scaled the rest of the way, so a label that grows
// or shrinks does not render new text every frame.
int fontPixelStep(float pixels) {
  const int exact = int(std::lround(pixels));
  // Sizes up to 32 stay exact. Above that they go to the nearest multiple of 4, halves upward: 45
  // gives 44 and 46 gives 48.
  return exact <= 32 ? exact : (exact + 2) / 4 * 4;
}

struct PlacedText {
  SDL_Texture* texture = nullptr;
  Rect placed;  // local units
};

// The label's rendered lines and where they lie in its rectangle.
std::optional<PlacedText> placeText(TextTextures& texts, const Text& text, const ScreenFrame& frame) {
  if (text.text.empty()) return std::nullopt;
  const Rect local = uiLocalRect(text.gameObject());
  // The length of each axis is the number of screen pixels per local unit, whatever the rotation.
  const float unitX = std::hypot(frame.axisX.x, frame.axisX.y), unitY = std::hypot(frame.axisY.x, frame.axisY.y);
  const float exactPixels = float(text.fontSize) * unitY;
  // Type smaller than one pixel, or a frame collapsed to zero width, has nothing to show and would
  // lead to a division by zero below.
  if (!(unitX > 0) || !(exactPixels >= 1) || !std::isfinite(exactPixels)) return std::nullopt;
  const int pixels = fontPixelStep(std::min(exactPixels, 512.0f));
  if (pixels < 1) return std::nullopt;
  // What is left to scale after the step: 45 wanted pixels rendered at 44 give about 1.023.
  const float ratio = std::min(exactPixels, 512.0f) / float(pixels);
  // The wrap width is in pixels of the rendered text, so the later scaling is divided out. A
  // rectangle 300 pixels wide at ratio 1.023 wraps at about 293, and the lines fill 300 once
  // scaled. Leaving this out would let line breaks shift with the font step.
  const float wrap = std::fabs(local.w) * unitX / ratio;
  const auto rendered = texts.get(text.text, pixels, text.bold, int(std::min(wrap, 1e6f)), text.alignment);
  if (!rendered.texture) return std::nullopt;
  // Back to local units, because drawQuad applies the frame's scale again.
  const float w = float(rendered.width) * ratio / unitX, h = float(rendered.height) * ratio / unitY;
  float x = local.x;  // left
  if (text.alignment == int(TextAlignment::Centre)) x = local.x + (local.w - w) / 2;
  if (text.alignment == int(TextAlignment::Right)) x = local.x + local.w - w;
  // A label taller than its rectangle makes the offset negative and sticks out equally above and
  // below.
  return PlacedText{rendered.texture, {x, local.y + (local.h - h) / 2, w, h}};
}

void paintText(PaintContext& ctx, const Text& text, const ScreenFrame& frame, Color tint) {
  const auto placed = placeText(ctx.texts, text, frame);
  if (!placed) return;
  setTint(placed->texture, times(text.color, tint));
  drawQuad(ctx.target, placed->texture, nullptr, placed->placed, frame);
}

// Each enabled graphic of a canvas in draw order, with its object's frame and its button's tint.
template <class Visit>
void visitGraphics(const Canvas& canvas, float w, float h, Visit&& visit) {
  {
    for (const GameObject* o : canvasObjectsInDrawOrder(canvas)) {
      const auto frame = uiFrame(*o, w, h);
      if (!frame) continue;
      const Button* button = o->getComponent<Button>();
      // The tint reaches every graphic on the button's own object but not those on its children. A
      // disabled or absent button leaves colours as they are.
      const Color tint = button && button->enabled() ? buttonTint(*button) : Color{1, 1, 1, 1};
      for (const auto& c : o->components()) {
        if (c->isDestroyed() || !c->enabled()) continue;
        visit(*c, *frame, tint);
      }
    }
  }
}

}  // namespace

void paintCanvases(PaintContext& ctx, const World& world) {
  for (const Canvas* canvas : canvasesInDrawOrder(world))
    if (!canvas->inWorld()) paintCanvas(ctx, *canvas);
}

// Uses the target's size as the view size, so the same canvas can be laid out for any target.
// Components that are none of the three graphic types are passed over.
void paintCanvas(PaintContext& ctx, const Canvas& canvas) {
  visitGraphics(canvas, float(ctx.target.width), float(ctx.target.height),
                [&ctx](const Component& c, const ScreenFrame& frame, Color tint) {
                  if (auto* image = dynamic_cast<const Image*>(&c))
                    paintImage(ctx, *image, frame, tint);
                  else if (auto* raw = dynamic_cast<const RawImage*>(&c))
                    paintRawImage(ctx, *raw, frame, tint);
                  else if (auto* text = dynamic_cast<const Text*>(&c))
                    paintText(ctx, *text, frame, tint);
                });
}

void digestCanvases(PaintDigest& digest, const World& world, int width, int height, TextTextures* texts) {
  // A live camera picture changes by itself: while one shows, every frame is new.
  static uint64_t cameraFrames = 0;
  // Nothing is drawn here; the target only lends its size to quadPixelBounds.
  const DrawTarget target{nullptr, width, height};
  const SDL_Rect all{0, 0, width, height};
  for (const Canvas* canvas : canvasesInDrawOrder(world)) {
    const int order = canvas->sortingOrder;
    const bool inWorld = canvas->inWorld();
    visitGraphics(*canvas, float(width), float(height), [&](const Component& c, const ScreenFrame& frame, Color tint) {
      // Opened before the component's type is known, so each branch below has to close it with
      // endItem.
      digest.beginItem();
      // The canvas's order and kind are part of each item, so restacking canvases changes the
      // digest even when their graphics stay the same.
      digest.add(order).add(inWorld);
      if (auto* image = dynamic_cast<const Image*>(&c)) {
        const Rect local = imageArtRect(*image);
        digest.add('i').add(frame).add(tint).add(local).add(image->sprite.get()).add(image->color);
        // Has to follow the same rule as paintImage: the fill amount counts only for a filled
        // image.
        digest.add(image->filled ? image->fillAmount() : 1.0f);
        digest.endItem(quadPixelBounds(target, local, frame));
      } else if (auto* raw = dynamic_cast<const RawImage*>(&c)) {
        const Rect local = uiLocalRect(raw->gameObject());
        digest.add('r').add(frame).add(tint).add(local).add(raw->color).add(raw->uvRect);
        // The pixel version stands in for the pixels themselves. It counts per image, so the slot
        // id is added to tell apart two images of equal size and version.
        digest.add(raw->pixelWidth()).add(raw->pixelHeight()).add(raw->pixelsVersion()).add(raw->slotId());
        if (const auto camera = raw->camera(); camera && camera->hasPicture()) digest.add(++cameraFrames);
        digest.endItem(quadPixelBounds(target, local, frame));
      } else if (auto* text = dynamic_cast<const Text*>(&c)) {
        digest.add('t').add(frame).add(tint).add(uiLocalRect(text->gameObject()));
        digest.add(std::string_view(text->text));
        digest.add(text->fontSize).add(text->bold).add(text->alignment).add(text->color);
        // Without a text renderer the label's extent is unknown, so the whole view counts as its
        // bounds. With one, placeText gives the very rectangle that painting uses, or empty bounds
        // when nothing would be drawn.
        SDL_Rect bounds = all;
        if (texts) {
          const auto placed = placeText(*texts, *text, frame);
          bounds = placed ? quadPixelBounds(target, placed->placed, frame) : SDL_Rect{0, 0, 0, 0};
        }
        digest.endItem(bounds);
      } else {
        // Not a graphic: nothing drawn, no item.
        digest.endItem({0, 0, 0, 0});
      }
    });
  }
}

}  // namespace platform
