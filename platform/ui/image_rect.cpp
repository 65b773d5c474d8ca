#include "platform/ui/image_rect.h"

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_geometry.h"

namespace platform {
namespace {

// The sprite's shape inside the rectangle, placed by the pivot along the side with room to spare.
Rect preservedAspect(Rect r, const SpriteAsset& s, Vec2 pivot) {
  if (!(s.width > 0) || !(s.height > 0) || !(r.w > 0) || !(r.h > 0)) return r;
  const float ratio = s.width / s.height;
  if (r.w / r.h > ratio) {
    const float w = r.h * ratio;
    r.x += (r.w - w) * pivot.x;
    r.w = w;
  } else {
    const float h = r.w / ratio;
    r.y += (r.h - h) * pivot.y;
    r.h = h;
  }
  return r;
}

Vec2 pivotOf(const Rect& local) {
  return {local.w != 0 ? -local.x / local.w : 0.5f, local.h != 0 ? -local.y / local.h : 0.5f};
}

}  // namespace

Rect imageArtRect(const Image& image) {
  const Rect local = uiLocalRect(image.gameObject());
  return image.sprite && image.preserveAspect ? preservedAspect(local, *image.sprite, pivotOf(local)) : local;
}

}  // namespace platform
