/*
 * Maps UI objects to screen pixels and finds what lies under a point. An object's local rectangle
 * comes from its size and pivot, and a frame built from its canvas's scale carries that rectangle
 * to the screen. Hit tests walk the same canvas and object lists that give the drawing order, but
 * backwards, so what is drawn last is hit first.
 */
#include "platform/ui/ui_geometry.h"

#include <algorithm>

#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace platform {

Canvas* canvasOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* c = o->getComponent<Canvas>()) return c;
  return nullptr;
}

Rect uiLocalRect(const GameObject& object) {
  Vec2 size{100, 100}, pivot{0.5f, 0.5f};
  if (auto* rt = object.getComponent<RectTransform>()) {
    size = rt->size;
    pivot = rt->pivot;
  }
  // The pivot is the local origin: a 100 x 100 size with pivot (0.5, 0.5) gives {-50, -50, 100,
  // 100}, and pivot (0, 0) gives {0, 0, 100, 100}.
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::optional<ScreenFrame> uiFrame(const GameObject& object, float screenW, float screenH) {
  const Canvas* canvas = canvasOf(object);
  if (!canvas) return std::nullopt;
  const GameObject& root = canvas->gameObject();
  const float scale = canvas->scaleFor(screenH);
  // Through the parents up to the canvas; where the canvas object itself sits does not matter.
  auto toScreen = [&](Vec3 local) {
    // A point of the canvas object itself is already in canvas space. Others go to world space and
    // back into the canvas's, which cancels the canvas's own transform.
    const Vec3 c = &object == &root ? local : root.inverseTransformPoint(object.transformPoint(local));
    // Canvas (0, 0) is the middle of the view. In a 1920 x 1080 view at scale 2, the canvas point
    // (100, -50) lands on (1160, 440).
    return Vec2{screenW / 2 + c.x * scale, screenH / 2 + c.y * scale};
  };
  ScreenFrame f;
  f.origin = toScreen({0, 0, 0});
  // Each axis is the screen step for one local unit. Taking the origin away leaves the rotation
  // and scale without the position.
  f.axisX = toScreen({1, 0, 0}) - f.origin;
  f.axisY = toScreen({0, 1, 0}) - f.origin;
  return f;
}

std::optional<Rect> uiScreenRect(const GameObject& object, float screenW, float screenH) {
  const auto frame = uiFrame(object, screenW, screenH);
  if (!frame) return std::nullopt;
  return frame->bounds(uiLocalRect(object));
}

std::optional<Rect> uiScreenRect(const GameObject& object) {
  const Services& s = object.services();
  return uiScreenRect(object, float(s.screenWidth), float(s.screenHeight));
}

std::optional<Vec2> screenPointOf(const GameObject& object) {
  // UI objects are placed by their canvas, so the main camera is looked up for world objects only.
  if (canvasOf(object)) {
    const auto r = uiScreenRect(object);
    if (!r) return std::nullopt;
    return Vec2{r->x + r->w / 2, r->y + r->h / 2};
  }
  const Camera* camera = findMainCamera(object.world());
  if (!camera) return std::nullopt;
  Vec3 centre{0, 0, 0};
  if (auto* box = object.getComponent<BoxCollider>()) {
    centre = {box->offset.x, box->offset.y, 0};
  } else if (auto* sprite = object.getComponent<SpriteRenderer>(); sprite && sprite->sprite) {
    const Rect b = sprite->localBounds();
    centre = {b.x + b.w / 2, b.y + b.h / 2, 0};
  }
  const Vec3 s = camera->worldToScreenPoint(object.transformPoint(centre));
  return Vec2{s.x, s.y};
}

std::vector<Canvas*> canvasesInDrawOrder(const World& world) {
  std::vector<Canvas*> out;
  for (Canvas* c : world.activeComponents<Canvas>())
    if (c->isActiveAndEnabled()) out.push_back(c);
  // The sort must be stable: canvases with equal sortingOrder keep the order the world listed them
  // in, for drawing and hit tests alike.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

namespace {

void collect(GameObject& o, const GameObject& root, std::vector<GameObject*>& out) {
  // Returning here skips the whole subtree, so the children of an inactive object are left out
  // even when they are active themselves.
  if (!o.activeSelf() || o.isDestroyed()) return;
  // The root is exempt because it carries the very canvas being collected.
  if (&o != &root && o.getComponent<Canvas>()) return;
  out.push_back(&o);
  for (const ObjectRef& child : o.children())
    if (GameObject* k = child.get()) collect(*k, root, out);
}

bool catches(const GameObject& o, Vec2 screen, float w, float h) {
  bool any = false;
  for (auto& c : o.components()) {
    const auto* g = dynamic_cast<const Graphic*>(c.get());
    if (g && !c->isDestroyed() && g->enabled() && g->catchesPointer()) any = true;
  }
  if (!any) return false;
  const auto frame = uiFrame(o, w, h);
  if (!frame) return false;
  // The point is taken into local space, so a rotated object is tested by its real shape and not
  // by its screen bounds. A frame with no inverse catches nothing.
  const auto local = frame->inverse(screen);
  return local && uiLocalRect(o).contains(*local);
}

}  // namespace

std::vector<GameObject*> canvasObjectsInDrawOrder(const Canvas& canvas) {
  std::vector<GameObject*> out;
  GameObject& root = canvas.gameObject();
  // collect looks only at each object's own flag, so inactive ancestors above the canvas have to
  // be ruled out here.
  if (root.activeInHierarchy()) collect(root, root, out);
  return out;
}

bool isInside(const GameObject& object, const GameObject& root) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

GameObject* uiRaycast(const World& world, Vec2 screen, const GameObject* within) {
  const float w = float(world.services().screenWidth), h = float(world.services().screenHeight);
  const auto canvases = canvasesInDrawOrder(world);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const auto objects = canvasObjectsInDrawOrder(**it);
    for (auto o = objects.rbegin(); o != objects.rend(); ++o)
      if ((!within || isInside(**o, *within)) && catches(**o, screen, w, h)) return *o;
  }
  return nullptr;
}

Button* uiButtonAt(const World& world, Vec2 screen, const GameObject* within) {
  // Only the topmost graphic counts: if it has no button on itself or above it, the press is
  // blocked and does not fall through to a button behind.
  GameObject* hit = uiRaycast(world, screen, within);
  if (!hit) return nullptr;
  const Canvas* canvas = canvasOf(*hit);
  for (const GameObject* o = hit; o; o = o->parent()) {
    if (within && !isInside(*o, *within)) break;
    if (auto* b = o->getComponent<Button>()) return b;
    // Tested after the button lookup, so a button on the canvas object itself is still found.
    if (canvas && o == &canvas->gameObject()) break;
  }
  return nullptr;
}

}  // namespace platform
