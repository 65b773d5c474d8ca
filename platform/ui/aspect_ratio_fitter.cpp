#include "platform/ui/aspect_ratio_fitter.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

// The size of the rectangle the object sits in: the view for a child of the canvas, else the parent's.
Vec2 parentSize(const GameObject& object) {
  const GameObject* parent = object.parent();
  if (!parent) return {100, 100};
  if (const Canvas* canvas = parent->getComponent<Canvas>()) {
    const Services& s = object.services();
    return canvas->sizeFor(float(s.screenWidth), float(s.screenHeight));
  }
  if (const auto* rt = parent->getComponent<RectTransform>()) return rt->size;
  return {100, 100};
}

}  // namespace

void AspectRatioFitter::apply() {
  auto* rt = gameObject().getComponent<RectTransform>();
  const float ratio = aspectRatio;
  if (!rt || !(ratio > 0) || !std::isfinite(ratio)) return;
  switch (static_cast<AspectMode>(aspectMode)) {
    case AspectMode::WidthControlsHeight:
      rt->size.y = rt->size.x / ratio;
      break;
    case AspectMode::HeightControlsWidth:
      rt->size.x = rt->size.y * ratio;
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      const Vec2 p = parentSize(gameObject());
      if (!(p.x > 0) || !(p.y > 0)) return;
      // Fit: the ratio's rectangle inside the parent; envelope: around it.
      const bool parentWider = p.x / p.y > ratio;
      const bool byHeight = aspectMode == int(AspectMode::FitInParent) ? parentWider : !parentWider;
      rt->size = byHeight ? Vec2{p.y * ratio, p.y} : Vec2{p.x, p.x / ratio};
      break;
    }
    default:
      break;
  }
}

}  // namespace platform
