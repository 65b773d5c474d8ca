/*
 * Draws a world's sprites, particles, shown masks and caller-supplied layers from the lowest
 * sorting order up, and digests the same scene so that changes can be noticed. Both paths gather
 * items through collect() and sort them alike, so the digest follows the draw order. paintWorld()
 * first lets the layer cache cover the plain sprites at the bottom, then draws the remaining items
 * one by one, sending neighbouring sprites with equal masking through a shared offscreen layer.
 */
#include "platform/render/world_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/layer_cache.h"
#include "platform/render/mask_compositor.h"
#include "platform/render/paint_context.h"
#include "platform/render/paint_digest.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprite_textures.h"
#include "platform/render/world_view.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// One entry of the draw list. Exactly one pointer is set and tells the kind; all are borrowed, so
// the list must not outlive the world or the caller's layers.
struct Item {
  int order = 0;
  SpriteRenderer* sprite = nullptr;
  ParticleSystem* particles = nullptr;
  const SpriteMask* shownMask = nullptr;
  const WorldLayer* layer = nullptr;
};

bool empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// An empty rectangle adds nothing, so a running union can start at {0, 0, 0, 0} without being
// stretched to the corner of the target.
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  if (empty(a)) return b;
  if (empty(b)) return a;
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  if (!empty(a) && !empty(b) && SDL_IntersectRect(&a, &b, &out) == SDL_TRUE) return out;
  return {0, 0, 0, 0};
}

SDL_Rect spriteBounds(const PaintContext& ctx, const WorldView& view, const GameObject& o, const SpriteAsset& s,
                      bool flipX) {
  return quadPixelBounds(ctx.target, spriteLocalRect(s), view.frameOf(o), flipX);
}

// A sprite at its object's transform, tinted by `color`.
void drawSprite(PaintContext& ctx, const WorldView& view, const GameObject& o, const SpriteAsset& s, Color color,
                bool flipX) {
  const ScreenFrame frame = view.frameOf(o);
  const Rect local = spriteLocalRect(s);
  // Tested before the texture is asked for, so art that covers no pixels is not rasterised.
  if (empty(quadPixelBounds(ctx.target, local, frame, flipX))) return;
  SDL_Texture* texture = ctx.sprites.get(s, drawnWidth(local, frame), drawnHeight(local, frame));
  if (!texture) return;
  // The texture is shared by other uses of the same art, so the tint is set anew before each draw.
  setTint(texture, color);
  drawQuad(ctx.target, texture, nullptr, local, frame, flipX);
}

// Needs a renderer with a sprite; collect() leaves out those without one.
void drawRenderer(PaintContext& ctx, const WorldView& view, const SpriteRenderer& r) {
  drawSprite(ctx, view, r.gameObject(), *r.sprite, r.color, r.flipX);
}

void drawParticles(PaintContext& ctx, const WorldView& view, const ParticleSystem& ps) {
  if (!ps.sprite || ps.particles().empty()) return;
  const SpriteAsset& s = *ps.sprite;
  const float longest = std::max(s.width, s.height);
  // Guards the divisions by the longest side below.
  if (!(longest > 0)) return;
  const Vec2 ppu = view.pixelsPerUnit();
  for (const auto& p : ps.particles()) {
    const float size = ps.particleSize(p);
    // The particle's size is its longest side: art of 2 x 1 at size 0.5 is drawn 0.5 x 0.25. The
    // rectangle is centred on the particle, whatever the sprite's pivot.
    const float w = size * s.width / longest, h = size * s.height / longest;
    const Rect local{-w / 2, -h / 2, w, h};
    const Vec2 dir = rotateDegrees({1, 0}, p.angle);
    ScreenFrame frame;
    frame.origin = view.toPixels({p.position.x, p.position.y, 0});
    // The two axes are the particle's direction and its perpendicular. Each component takes the
    // scale of the screen axis it lies along, so x parts use ppu.x in both. At angle 0 this gives
    // {ppu.x, 0} and {0, ppu.y}.
    frame.axisX = {dir.x * ppu.x, dir.y * ppu.y};
    frame.axisY = {-dir.y * ppu.x, dir.x * ppu.y};
    if (empty(quadPixelBounds(ctx.target, local, frame))) continue;
    SDL_Texture* texture = ctx.sprites.get(s, drawnWidth(local, frame), drawnHeight(local, frame));
    // A failure is remembered for the whole file, so the remaining particles would get no texture
    // either.
    if (!texture) return;
    setTint(texture, ps.particleColor(p));
    drawQuad(ctx.target, texture, nullptr, local, frame);
  }
}

// A run of masked sprites with one interaction and group, shown through (or around) the group's masks.
void drawMaskedRun(PaintContext& ctx, const WorldView& view, const std::vector<const SpriteRenderer*>& run,
                   const std::vector<const SpriteMask*>& allMasks) {
  // The run must not be empty; its first sprite speaks for all, as the caller groups only equal
  // interaction and group.
  const SpriteRenderer& first = *run.front();
  const bool inside = first.maskInteraction == int(MaskInteraction::VisibleInsideMask);
  std::vector<const SpriteMask*> masks;
  SDL_Rect maskBounds{0, 0, 0, 0};
  for (const SpriteMask* m : allMasks) {
    if (first.maskGroup != 0 && m->maskGroup != first.maskGroup) continue;
    const SDL_Rect b = spriteBounds(ctx, view, m->gameObject(), *m->sprite, false);
    if (empty(b)) continue;
    masks.push_back(m);
    maskBounds = unite(maskBounds, b);
  }
  if (masks.empty()) {
    // Nothing to show through; nothing to hide.
    if (!inside)
      for (const SpriteRenderer* r : run) drawRenderer(ctx, view, *r);
    return;
  }
  SDL_Rect bounds{0, 0, 0, 0};
  for (const SpriteRenderer* r : run)
    bounds = unite(bounds, spriteBounds(ctx, view, r->gameObject(), *r->sprite, r->flipX));
  // Inside a mask nothing shows beyond the masks, so the layer can shrink to them; outside, the
  // sprites' full area is needed. With sprites over x 0 to 200 and a mask over 50 to 100, the
  // layer is 50 wide inside and 200 outside.
  if (inside) bounds = intersect(bounds, maskBounds);
  // An empty clip stands for no clipping, so it must not be intersected: that would leave nothing
  // to draw.
  if (!empty(ctx.target.clip)) bounds = intersect(bounds, ctx.target.clip);
  if (empty(bounds)) return;
  if (!ctx.masks.beginLayer(ctx.target.width, ctx.target.height, bounds)) return;
  for (const SpriteRenderer* r : run) drawRenderer(ctx, view, *r);
  // The order matters: the sprites go into the layer first, then the masks as coverage, and
  // finish() combines the two.
  ctx.masks.beginCoverage();
  // White at full alpha, so a mask's own colour, meant for when it is shown, does not alter its
  // coverage.
  for (const SpriteMask* m : masks) drawSprite(ctx, view, m->gameObject(), *m->sprite, {1, 1, 1, 1}, false);
  ctx.masks.finish(inside);
}

// The field is a plain int; values other than these two count as unmasked.
bool isMasked(const SpriteRenderer& r) {
  return r.maskInteraction == int(MaskInteraction::VisibleInsideMask) ||
         r.maskInteraction == int(MaskInteraction::VisibleOutsideMask);
}

// What the world draws: sprites, particles and shown masks in creation order, and every mask.
void collect(const World& world, std::vector<Item>& items, std::vector<const SpriteMask*>& masks) {
  // Renderers and masks without a sprite are dropped here, which lets the later code dereference
  // their sprites unchecked. Particle systems may still have none, so their users test for it.
  for (Component* c : world.activeComponents<Component>()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* r = dynamic_cast<SpriteRenderer*>(c)) {
      if (r->sprite) items.push_back({r->sortingOrder, r, nullptr});
    } else if (auto* p = dynamic_cast<ParticleSystem*>(c)) {
      if (!p->particles().empty()) items.push_back({p->sortingOrder, nullptr, p});
    } else if (auto* m = dynamic_cast<SpriteMask*>(c)) {
      // A mask that is not visible still masks; a visible one is also drawn as an item of its own.
      if (m->sprite) masks.push_back(m);
      if (m->sprite && m->visible) items.push_back({m->sortingOrder, nullptr, nullptr, m});
    }
  }
}

// What a plain sprite's pixels depend on.
uint64_t spriteDigest(const WorldView& view, const SpriteRenderer& r) {
  PaintDigest d;
  // The masking fields are left out because only unmasked sprites are digested here.
  d.add(r.sortingOrder).add(r.sprite.get()).add(r.color).add(r.flipX).add(view.frameOf(r.gameObject()));
  return d.value();
}

// Draws the still plain sprites at the bottom from the cache (drawing it anew when they changed); returns
// how many leading items it covered.
size_t paintCachedLayers(PaintContext& ctx, const WorldView& view, const Camera& camera,
                         const std::vector<Item>& items) {
  if (!ctx.layers) return 0;
  std::vector<uint64_t> leading;
  for (const Item& item : items) {
    // Stops at the first item that is not a plain sprite, since the cached picture lies under
    // everything drawn after it.
    if (!item.sprite || isMasked(*item.sprite)) break;
    leading.push_back(spriteDigest(view, *item.sprite));
  }
  // The cached picture also depends on the target's size and the background it is filled with.
  PaintDigest beneath;
  beneath.add(ctx.target.width).add(ctx.target.height).add(camera.backgroundColor);
  const LayerCache::Plan plan = ctx.layers->plan(leading, beneath.value());
  if (plan.cached == 0) return 0;
  if (plan.rebuild) {
    const Color bg = camera.backgroundColor;
    if (!ctx.layers->begin(ctx.target.width, ctx.target.height,
                           {colorByte(bg.r), colorByte(bg.g), colorByte(bg.b), 255})) {
      // Returning 0 makes the caller draw every item directly, so a failed cache costs speed but
      // no sprites.
      ctx.layers->invalidate();
      return 0;
    }
    const uint64_t standIns = ctx.sprites.standInsGiven();
    // The cache holds the whole view, whatever part of it this pass redraws.
    PaintContext whole = ctx;
    whole.target.clip = {0, 0, 0, 0};
    for (size_t i = 0; i < plan.cached; ++i) drawRenderer(whole, view, *items[i].sprite);
    // Art shown at a stand-in size is redrawn once its own size is made: not kept.
    ctx.layers->end(ctx.sprites.standInsGiven() == standIns);
  }
  ctx.layers->draw(ctx.target.width, ctx.target.height);
  return plan.cached;
}

}  // namespace

// Each item pairs the values its look depends on with the pixels it covers. Caller-supplied layers
// have no part in this digest.
void digestWorld(PaintDigest& digest, const World& world, const Camera& camera, const DrawTarget& target) {
  const WorldView view(camera, target);
  const SDL_Rect all{0, 0, target.width, target.height};
  // The background touches every pixel, so its item covers the whole target. It is added before
  // the early return so that a view becoming unusable changes the digest too.
  digest.beginItem();
  digest.add(camera.backgroundColor).add(view.usable());
  digest.endItem(all);
  if (!view.usable()) return;
  std::vector<Item> items;
  std::vector<const SpriteMask*> masks;
  collect(world, items, masks);
  // In draw order, each with its sorting order.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
  for (const Item& item : items) {
    if (const SpriteRenderer* r = item.sprite) {
      const ScreenFrame frame = view.frameOf(r->gameObject());
      digest.beginItem();
      // The letters keep sprites, particles and masks apart even when the values after them agree.
      digest.add(item.order).add('s').add(r->sprite.get()).add(r->color).add(r->flipX);
      digest.add(r->maskInteraction).add(r->maskGroup).add(frame);
      digest.endItem(quadPixelBounds(target, spriteLocalRect(*r->sprite), frame, r->flipX));
    } else if (const ParticleSystem* ps = item.particles) {
      const SpriteAsset* s = ps->sprite.get();
      const float longest = s ? std::max(s->width, s->height) : 0.0f;
      const Vec2 ppu = view.pixelsPerUnit();
      for (const auto& p : ps->particles()) {
        // One item per particle, so each contributes only its own small rectangle.
        digest.beginItem();
        digest.add(item.order).add('p').add(s).add(p.position).add(p.angle).add(ps->particleSize(p));
        digest.add(ps->particleColor(p));
        SDL_Rect bounds{0, 0, 0, 0};
        if (longest > 0) {
          // The particle's square of its size, turned any way.
          const float size = ps->particleSize(p);
          const Vec2 centre = view.toPixels({p.position.x, p.position.y, 0});
          ScreenFrame frame;
          frame.origin = centre;
          frame.axisX = {ppu.x, 0};
          frame.axisY = {0, ppu.y};
          // Half the diagonal of a square is about 0.70711 of its side, rounded up here. At size 2
          // the half is 1.4144, and the upright box of 2.8288 holds the particle at any angle.
          const float half = size * 0.7072f;
          bounds = quadPixelBounds(target, {-half, -half, 2 * half, 2 * half}, frame);
        }
        digest.endItem(bounds);
      }
    } else {
      // Only a shown mask can be left here, as collect() adds no layers.
      const SpriteMask& m = *item.shownMask;
      const ScreenFrame frame = view.frameOf(m.gameObject());
      digest.beginItem();
      digest.add(item.order).add('m').add(m.sprite.get()).add(m.color).add(frame);
      digest.endItem(quadPixelBounds(target, spriteLocalRect(*m.sprite), frame));
    }
  }
  // A mask changes what shows of the masked sprites only where it lies.
  for (const SpriteMask* m : masks) {
    const ScreenFrame frame = view.frameOf(m->gameObject());
    digest.beginItem();
    digest.add(m->sprite.get()).add(m->maskGroup).add(m->visible).add(m->color).add(frame);
    digest.endItem(quadPixelBounds(target, spriteLocalRect(*m->sprite), frame));
  }
}

void paintWorld(PaintContext& ctx, const World& world, const Camera& camera, const std::vector<WorldLayer>& layers) {
  const WorldView view(camera, ctx.target);
  if (!view.usable()) return;
  std::vector<Item> items;
  std::vector<const SpriteMask*> masks;
  collect(world, items, masks);
  // Layers are appended after the world's items, so at an equal order a layer is drawn above them.
  for (const WorldLayer& layer : layers) items.push_back({layer.order, nullptr, nullptr, nullptr, &layer});
  // Creation order among equals: the list came in creation order.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
  std::vector<const SpriteRenderer*> run;
  // Starts past the items the cache has already drawn; 0 means all are drawn here.
  for (size_t i = paintCachedLayers(ctx, view, camera, items); i < items.size(); ++i) {
    const Item& item = items[i];
    if (item.layer) {
      if (item.layer->paint) item.layer->paint();
      continue;
    }
    if (item.particles) {
      drawParticles(ctx, view, *item.particles);
      continue;
    }
    if (item.shownMask) {
      drawSprite(ctx, view, item.shownMask->gameObject(), *item.shownMask->sprite, item.shownMask->color, false);
      continue;
    }
    if (!isMasked(*item.sprite)) {
      drawRenderer(ctx, view, *item.sprite);
      continue;
    }
    // Neighbours with the same masking share one offscreen layer.
    run.assign(1, item.sprite);
    // Only direct neighbours may join, or the draw order would change. With masked A and B, plain
    // C and masked D, all masked alike, the runs are A with B, then D alone.
    while (i + 1 < items.size() && items[i + 1].sprite && !items[i + 1].layer &&
           items[i + 1].sprite->maskInteraction == item.sprite->maskInteraction &&
           items[i + 1].sprite->maskGroup == item.sprite->maskGroup)
      run.push_back(items[++i].sprite);
    drawMaskedRun(ctx, view, run, masks);
  }
}

}  // namespace platform
