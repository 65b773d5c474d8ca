/*
 * Puts a sprite's rectangle around its pivot and reports a renderer's sprite and colour as JSON.
 */
#include "platform/render/sprite_renderer.h"

#include <nlohmann/json.hpp>

namespace platform {

// The pivot is a fraction of the size: 0.5 of a width of 4 puts the left edge at -2.
Rect spriteLocalRect(const SpriteAsset& s) { return {-s.pivot.x * s.width, -s.pivot.y * s.height, s.width, s.height}; }

Rect SpriteRenderer::localBounds() const { return sprite ? spriteLocalRect(*sprite) : Rect{}; }

void SpriteRenderer::describeState(nlohmann::ordered_json& out) const {
  out["sprite"] = sprite ? nlohmann::ordered_json(sprite->name) : nlohmann::ordered_json(nullptr);
  out["color"] = {color.r, color.g, color.b, color.a};
}

}  // namespace platform
