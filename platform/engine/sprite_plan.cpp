/*
 * Works out sprites and their pixel sizes in two ways. For a live world it projects each sprite,
 * mask and canvas image and keeps those that land on screen. For a scene file it builds no
 * objects: it reads the camera for the pixels per unit, then walks the object tree with the scale
 * each object inherits and takes every component string that the assets know as a sprite. The
 * second way does not test visibility, so its sizes and its list are estimates. Neither removes
 * duplicates.
 */
#include "platform/engine/sprite_plan.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/content/assets.h"
#include "platform/content/field_codec.h"
#include "platform/content/scene_loader.h"
#include "platform/render/draw_quad.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_view.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/image_rect.h"
#include "platform/ui/ui_geometry.h"

namespace platform {
namespace {

using nlohmann::json;

bool onScreen(const DrawTarget& target, const Rect& local, const ScreenFrame& frame, bool flipX = false) {
  const SDL_Rect b = quadPixelBounds(target, local, frame, flipX);
  return b.w > 0 && b.h > 0;
}

// --- Scene files ------------------------------------------------------------------------------------

constexpr float kDefaultOrthographicSize = 5.0f;
constexpr float kDefaultReferenceHeight = 1024.0f;  // Canvas's own default

float number(const json& j, float fallback) {
  float v = 0;
  return jsonToFloat(j, v) ? v : fallback;
}

// A JSON pair [x, y, ...] as a Vec2, else the fallback.
Vec2 pair(const json& j, Vec2 fallback) {
  // Fewer than two entries give the whole fallback; otherwise each half falls back by itself, and
  // entries past the second are ignored.
  if (!j.is_array() || j.size() < 2) return fallback;
  return {number(j[0], fallback.x), number(j[1], fallback.y)};
}

// A member of a JSON object without copying it (a copy of deeply nested content recurses), or null.
const json* member(const json& j, const char* key) {
  if (!j.is_object()) return nullptr;
  const auto it = j.find(key);
  // The pointer leads into the parsed document and is good only while that stays alive and
  // unchanged.
  return it == j.end() ? nullptr : &*it;
}

float numberAt(const json* j, float fallback) { return j ? number(*j, fallback) : fallback; }
Vec2 pairAt(const json* j, Vec2 fallback) { return j ? pair(*j, fallback) : fallback; }

// Returns the first match. The type is tested to be a string before get_ref, which throws on any
// other kind.
const json* componentOfType(const json& object, const char* type) {
  const json* comps = member(object, "components");
  if (!comps || !comps->is_array()) return nullptr;
  for (const json& c : *comps)
    if (const json* t = member(c, "type"); t && t->is_string() && t->get_ref<const std::string&>() == type) return &c;
  return nullptr;
}

// Lists of sprite names nest no deeper than this in any field the loader reads.
constexpr int kMaxListDepth = 4;

// Call camera() before objects(): until then the pixels per unit are 0, and world art would get no
// size. The assets and the output list are held by reference and must outlive the walk.
class SceneFileWalk {
 public:
  SceneFileWalk(const Assets& assets, int viewH, std::vector<SpriteWish>& out)
      : assets_(assets), viewH_(float(viewH)), out_(out) {}

  void camera(const json& objects) {
    for (const json& o : objects) {
      if (!o.is_object()) continue;
      if (const json* cam = componentOfType(o, "Camera")) {
        const float size = numberAt(member(*cam, "orthographicSize"), kDefaultOrthographicSize);
        // The view is 2 * size units high: a size of 5 in a view of 800 pixels gives 80 pixels per
        // unit.
        if (size > 0) pixelsPerUnit_ = viewH_ / (2 * size);
        return;
      }
    }
    pixelsPerUnit_ = viewH_ / (2 * kDefaultOrthographicSize);
  }

  // The root objects and their children, in file order, as deep as the loader loads them. A stack of its
  // own: content may nest far deeper than the call stack could.
  void objects(const json& roots) {
    struct Visit {
      const json* object;
      Vec2 scale;         // the parent's accumulated scale
      float canvasScale;  // > 0 under a canvas
      int depth;
    };
    std::vector<Visit> stack;
    // Pushed in reverse, so that the first object in the file is the first popped. Children go on
    // top of their parent's later siblings, so a subtree is finished before the next one starts.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back({&*it, {1, 1}, 0, 1});
    while (!stack.empty()) {
      // A copy, because pushing the children may move the stack's storage, and because object()
      // changes its scales.
      Visit v = stack.back();
      stack.pop_back();
      const json& o = *v.object;
      if (!o.is_object()) continue;
      // Must come before the children are pushed: it turns the inherited scales in v into the ones
      // they inherit.
      object(o, v.scale, v.canvasScale);
      const json* children = member(o, "children");
      // Roots have depth 1. An object at the greatest depth still has its own art read, but not
      // its children's.
      if (!children || !children->is_array() || v.depth >= kMaxObjectDepth) continue;
      for (auto it = children->rbegin(); it != children->rend(); ++it)
        stack.push_back({&*it, v.scale, v.canvasScale, v.depth + 1});
    }
  }

 private:
  // One object's art; leaves in `scale` and `canvasScale` what its children inherit.
  void object(const json& o, Vec2& scale, float& canvasScale) {
    Vec2 own = pairAt(member(o, "scale"), {1, 1});
    // Art scaled to nothing at first usually grows to its full size.
    if (own.x == 0) own.x = 1;
    if (own.y == 0) own.y = 1;
    // Mirrored art has a negative scale but a positive size: a parent's 2 times an own -0.5 gives
    // 1.
    scale = {std::fabs(scale.x * own.x), std::fabs(scale.y * own.y)};
    if (const json* canvas = componentOfType(o, "Canvas")) {
      const float ref = pairAt(member(*canvas, "referenceResolution"), {0, kDefaultReferenceHeight}).y;
      // Pixels per canvas unit, from the heights alone: a view of 768 over a reference of 1024
      // gives 0.75.
      canvasScale = viewH_ / (ref > 0 ? ref : kDefaultReferenceHeight);
      // Sizes under a canvas are in its own units, so the scales gathered above it, and its own,
      // are dropped.
      scale = {1, 1};
    }
    std::optional<Vec2> rect;
    // A RectTransform without a size counts as 100 x 100. Without the component the rect stays
    // empty, and names() sizes the art as world art even under a canvas.
    if (const json* rt = componentOfType(o, "RectTransform")) rect = pairAt(member(*rt, "size"), {100, 100});
    // Any field may name art, so all are tried except the type, whose string names the class.
    if (const json* comps = member(o, "components"); comps && comps->is_array())
      for (const json& c : *comps)
        if (c.is_object())
          for (const auto& [field, value] : c.items())
            if (field != "type") names(value, scale, canvasScale, rect, 0);
  }

  // Starts at depth 0 and opens lists at depths 0 to 3, so a name is found inside up to four
  // nested lists. Objects and numbers are passed over.
  void names(const json& value, Vec2 scale, float canvasScale, const std::optional<Vec2>& rect, int depth) {
    if (value.is_array()) {
      if (depth >= kMaxListDepth) return;
      for (const json& v : value) names(v, scale, canvasScale, rect, depth + 1);
      return;
    }
    if (!value.is_string()) return;
    SpriteRef sprite = assets_.sprite(value.get_ref<const std::string&>());
    // Ordinary text ends here, since it names no sprite.
    if (!sprite) return;
    SpriteWish wish{sprite, 0, 0};
    if (canvasScale > 0 && rect) {
      // A rect 100 wide at a canvas scale of 0.75 and an object scale of 2 gives 150 pixels.
      wish.width = rect->x * canvasScale * scale.x;
      wish.height = rect->y * canvasScale * scale.y;
    } else {
      // A sprite's own size is in world units: 1.5 units at 80 pixels per unit and scale 2 give
      // 240 pixels.
      wish.width = sprite->width * pixelsPerUnit_ * scale.x;
      wish.height = sprite->height * pixelsPerUnit_ * scale.y;
    }
    out_.push_back(wish);
  }

  const Assets& assets_;
  float viewH_;
  float pixelsPerUnit_ = 0;
  std::vector<SpriteWish>& out_;
};

}  // namespace

std::vector<SpriteWish> spritesInView(const World& world, int viewW, int viewH) {
  std::vector<SpriteWish> out;
  // No renderer is needed, since only the view's size enters the projection.
  const DrawTarget target{nullptr, viewW, viewH};
  if (const Camera* camera = findMainCamera(world)) {
    const WorldView view(*camera, target);
    if (view.usable()) {
      for (Component* c : world.activeComponents<Component>()) {
        if (!c->isActiveAndEnabled()) continue;
        SpriteRef sprite;
        bool flipX = false;
        if (auto* r = dynamic_cast<SpriteRenderer*>(c)) {
          sprite = r->sprite;
          flipX = r->flipX;
        } else if (auto* m = dynamic_cast<SpriteMask*>(c)) {
          sprite = m->sprite;
        }
        // Components of other classes leave the sprite empty and drop out here, as do renderers
        // and masks without art.
        if (!sprite) continue;
        const ScreenFrame frame = view.frameOf(c->gameObject());
        const Rect local = spriteLocalRect(*sprite);
        if (onScreen(target, local, frame, flipX))
          out.push_back({sprite, drawnWidth(local, frame), drawnHeight(local, frame)});
      }
    }
  }
  // Outside the camera's block, so canvas images are planned even in a world without a main
  // camera.
  for (const Canvas* canvas : canvasesInDrawOrder(world)) {
    for (const GameObject* o : canvasObjectsInDrawOrder(*canvas)) {
      const auto frame = uiFrame(*o, float(viewW), float(viewH));
      if (!frame) continue;
      for (const auto& c : o->components()) {
        if (c->isDestroyed() || !c->enabled()) continue;
        const auto* image = dynamic_cast<const Image*>(c.get());
        // A filled image with nothing filled shows no art. Written as a negated comparison, the
        // test also skips a fill amount that is not a number.
        if (!image || !image->sprite || (image->filled && !(image->fillAmount() > 0))) continue;
        const Rect local = imageArtRect(*image);
        if (onScreen(target, local, *frame))
          out.push_back({image->sprite, drawnWidth(local, *frame), drawnHeight(local, *frame)});
      }
    }
  }
  return out;
}

std::vector<SpriteWish> spritesOfSceneFile(const std::string& path, const Assets& assets, int viewH) {
  std::vector<SpriteWish> out;
  std::ifstream in(path, std::ios::binary);
  if (!in) return out;
  // With exceptions off, broken JSON gives a discarded value, which is not an object, so the next
  // line returns an empty list.
  const json scene = json::parse(in, nullptr, false);
  if (!scene.is_object()) return out;
  const json* objects = member(scene, "objects");
  if (!objects || !objects->is_array()) return out;
  SceneFileWalk walk(assets, viewH, out);
  walk.camera(*objects);
  walk.objects(*objects);
  return out;
}

}  // namespace platform
