/*
 * Clamps the fill amount on reading as well as on setting, because content writes the field
 * directly, and reports the clamped value in the described state.
 */
#include "platform/ui/image.h"

#include <nlohmann/json.hpp>

namespace platform {

float clamp01(float v) {
  if (!(v > 0)) return 0;
  return v > 1 ? 1 : v;
}

float Image::fillAmount() const { return clamp01(fillAmount_); }
void Image::setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

void Image::describeState(nlohmann::ordered_json& out) const {
  out["sprite"] = sprite ? nlohmann::ordered_json(sprite->name) : nlohmann::ordered_json(nullptr);
  out["color"] = {color.r, color.g, color.b, color.a};
  out["fillAmount"] = fillAmount();
}

}  // namespace platform
