/*
 * Reports a mask's state as its sprite's name, or JSON null without a sprite.
 */
#include "platform/render/sprite_mask.h"

#include <nlohmann/json.hpp>

namespace platform {

void SpriteMask::describeState(nlohmann::ordered_json& out) const {
  out["sprite"] = sprite ? nlohmann::ordered_json(sprite->name) : nlohmann::ordered_json(nullptr);
}

}  // namespace platform
