// Draws a sprite at its object's transform in the world, tinted, in order of sortingOrder.
#pragma once

#include "platform/content/assets.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

enum class MaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

class SpriteRenderer : public Component {
 public:
  SpriteRef sprite;
  Color color;
  int sortingOrder = 0;
  bool flipX = false;
  int maskInteraction = 0;  // a MaskInteraction
  int maskGroup = 0;        // the sprite masks that apply; 0: every mask

  // The sprite's rectangle in the object's space, the pivot at the origin (world units before scale).
  Rect localBounds() const;

  void describeState(nlohmann::ordered_json& out) const override;

  template <class B>
  static void describe(B& c) {
    c.field("sprite", &SpriteRenderer::sprite).field("color", &SpriteRenderer::color);
    c.field("sortingOrder", &SpriteRenderer::sortingOrder).field("flipX", &SpriteRenderer::flipX);
    c.field("maskInteraction", &SpriteRenderer::maskInteraction).field("maskGroup", &SpriteRenderer::maskGroup);
  }
};

// A sprite's rectangle around its pivot, in world units before the object's scale.
Rect spriteLocalRect(const SpriteAsset& sprite);

}  // namespace platform
