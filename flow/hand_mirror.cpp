#include "flow/hand_mirror.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "flow/game_manager.h"
#include "platform/log/log.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

// Everything but what draws the hand goes: a picture has no buttons, colliders, drags or particles.
void keepOnlyDrawing(platform::World& world, platform::GameObject& o) {
  std::vector<platform::Component*> other;
  for (const auto& c : o.components())
    if (!dynamic_cast<platform::SpriteRenderer*>(c.get()) && !dynamic_cast<platform::SpriteMask*>(c.get()))
      other.push_back(c.get());
  for (platform::Component* c : other) world.destroyNow(*c);
  for (const platform::ObjectRef& child : o.children())
    if (platform::GameObject* k = child.get()) keepOnlyDrawing(world, *k);
}

struct Bounds {
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  bool empty() const { return minX > maxX; }
};

// The world box around every sprite that shows.
void addShown(const platform::GameObject& o, Bounds& b) {
  if (!o.activeSelf()) return;
  for (const auto* r : o.getComponents<platform::SpriteRenderer>()) {
    if (!r->enabled() || !r->sprite) continue;
    const platform::Rect rect = r->localBounds();
    for (float x : {rect.x, rect.x + rect.w})
      for (float y : {rect.y, rect.y + rect.h}) {
        const platform::Vec3 p = o.transformPoint({x, y, 0});
        b.minX = std::min(b.minX, p.x);
        b.maxX = std::max(b.maxX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxY = std::max(b.maxY, p.y);
      }
  }
  for (const platform::ObjectRef& child : o.children())
    if (const platform::GameObject* k = child.get()) addShown(*k, b);
}

}  // namespace

void HandMirror::start() {
  // Never makes the game state: before one exists there is nothing to show.
  const GameManager* state = GameManager::instance;
  const platform::GameObject* hand = state ? state->zoomedObject.get() : nullptr;
  if (!hand) return;
  platform::GameObject& mirror = gameObject();
  // The kept hand is inactive, so its copy is too: nothing of it wakes before it is only a picture.
  platform::GameObject* copy = world().instantiate(*hand, mirror.position(), {0, 0, 0}, &mirror);
  if (!copy) return;
  // A name of its own: finding "zoomed_Object" still finds only the kept hand.
  copy->setName(mirror.name() + " picture");
  keepOnlyDrawing(world(), *copy);
  copy->setLocalScale({1, 1, 1});
  copy->setActive(true);

  Bounds b;
  addShown(*copy, b);
  if (b.empty() || size.x <= 0 || size.y <= 0) {
    platform::logError("HandMirror: nothing of the kept hand shows, or the mirror has no size");
    return;
  }
  const float s = std::min(size.x / (b.maxX - b.minX), size.y / (b.maxY - b.minY));
  const platform::Vec3 centre{(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2, 0};
  const platform::Vec3 at = mirror.position();
  copy->setLocalScale({s, s, 1});
  copy->setPosition({at.x - s * (centre.x - at.x), at.y - s * (centre.y - at.y), at.z});
  picture_ = copy->ref();
}
